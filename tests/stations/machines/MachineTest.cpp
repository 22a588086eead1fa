/*
 * Plays whole counters to check how the machines that make batches of food behave. The tests put
 * batch times and purchases in the store before the level opens, then tap machines by node name
 * and step the game by seconds. What came of it is read back from the items on the counter, the
 * machine's picture, the sounds heard or the coins earned.
 */
#include "core/data/ItemsEconomy.h"
#include "serving/holders/HolderManager.h"
#include "stations/machines/MachineBench.h"

namespace saltmarrow {
namespace {

struct Makers : testing::Test, MachineBench {
    std::string_view frameOf(const std::string& machine) const {
        // The picture is found only while the machine has a "Working" node to find; "idle" is this
        // helper's own word for its absence, not a sprite.
        const Node* working = game.find(machine + "/Working");
        return working ? working->image().sprite.name() : "idle";
    }
};

TEST_F(Makers, ATapWhileWorkingNeitherRestartsNorAddsABatch) {
    store().setInt("timerOfFryer", 4);
    open(Counter::Grill);
    game.tap("Fryer");
    game.advance(3);
    game.tap("Fryer");
    // This makes 4.2 seconds, just past the four of the first batch. Had the tap at 3 started it
    // afresh, nothing would be ready before 7.
    game.advance(1.2);
    EXPECT_EQ(readyCount("B1"), 3);
    EXPECT_EQ(frameOf("Fryer"), "idle");
    EXPECT_EQ(timesHeard("boiling"), 1);
}

TEST_F(Makers, ASpareCakeFliesToTheBinWithoutBreakingTheNoBinRule) {
    store().setInt("timerOfCakeMaking", 2);
    LevelRecord record = recordFor(Counter::Diner, {{"A1"}});
    record.sideTarget = 2;
    open(record);
    for (int batch = 0; batch < 2; ++batch) {
        game.tap("CakeMaker");
        game.advance(2.2);
    }
    ASSERT_EQ(items("C1").size(), 2U);
    // The spare is caught in flight, near the bin but still an item; 0.3 seconds later only the
    // held cake is left.
    EXPECT_LT((items("C1").back()->node().worldPosition() - game.find("Bin")->worldPosition()).length(), 200);
    game.advance(0.3);
    EXPECT_EQ(items("C1").size(), 1U);
    EXPECT_FALSE(kitchen->sideTargetStatus);
}

TEST_F(Makers, FramesAreSpreadOverTheBatchInWholeSecondsOnRefillMachines) {
    store().setInt("timerOfTandoor", 5);
    store().setInt("timerOfSugerCaneMachine_", 5);
    open(Counter::SweetShop, {{"D1_2"}});
    game.tap("Tandoor");
    // Only the tandoor was tapped, so the cane machine has to have started by itself.
    game.advance(2.5);
    EXPECT_EQ(frameOf("Tandoor"), "nan/work2-0");
    EXPECT_EQ(frameOf("SugerCaneMachine"), "cane/work3-0");
}

TEST_F(Makers, TheGolGappyMakerAppearsWithItsLevelAndFallsSilentWhenDone) {
    store().setInt("timerOfGolGappyMaking", 3);
    open(Counter::StreetStall);
    EXPECT_FALSE(game.shows("GolGappyMaker"));

    open(Counter::StreetStall, {{"D1_1"}});
    EXPECT_TRUE(game.shows("GolGappyMaker/Sparkle"));
    game.tap("GolGappyMaker");
    game.advance(6);
    EXPECT_EQ(timesHeard("golGappyMaking"), 8);

    open(Counter::StreetStall);
    EXPECT_TRUE(game.shows("GolGappyMaker"));
    EXPECT_FALSE(game.shows("GolGappyMaker/Sparkle"));
}

TEST_F(Makers, FoodTakesTapsOnceItLandsButAGlassCanBeCaughtOnTheWay) {
    store().setInt("timerOfTandoor", 7);
    store().setInt("timerOfSugerCaneMachine_", 9);
    open(Counter::SweetShop, {{"D1_2", "C1_2"}});
    game.tap("Tandoor");
    ASSERT_TRUE(game.advanceUntil([&] { return readyCount("D1_2") == 1; }));
    game.advance(0.25);
    EXPECT_FALSE(game.canTap("Nan"));
    game.advance(0.25);
    EXPECT_TRUE(game.canTap("Nan"));

    ASSERT_TRUE(game.advanceUntil([&] { return readyCount("C1_2") == 1; }));
    const Node& juice = ready("C1_2").front()->node();
    game.tap(juice);
    game.advance(0.45);
    EXPECT_LT((juice.worldPosition() - customer(0).orders.at(1)->worldPosition()).length(), 1);
}

TEST_F(Makers, EmptyingTheCakeHoldersSparesACakeOnItsWayToACustomer) {
    buyEverything();
    open(Counter::Diner, {{"C1"}});
    game.tap("CakeMaker");
    awaitOrder();
    ASSERT_TRUE(game.advanceUntil([&] { return readyCount("C1") == 3 && game.canTap("Cake"); }));
    game.tap("Cake");
    kitchen->holderManager->doFreeSpaces();
    game.advance(3);
    EXPECT_TRUE(items("C1").empty());
    EXPECT_EQ(kitchen->currentCoins, ItemsEconomy::PRICE_OF_CAKE.get());
}

TEST_F(Makers, FriesArePricedByTheLastOfTheirUpgradesThatTheSaveHolds) {
    // The unlocks pile up in one store from row to row. Soup2 is added while Soup3 is already
    // held, so the price stays at 12.
    for (const auto& [upgrade, price] :
         {std::pair{"Soup1", 8}, {"Soup3", 12}, {"Soup2", 12}, {"UPGRADED_COINS_", 15}}) {
        store().setInt(keyOf("UNLOCK_FRIES_PACKET_", upgrade), 1);
        open(Counter::Grill, {{"B1"}});
        game.tap("Fryer");
        awaitOrder();
        ASSERT_TRUE(game.advanceUntil([&] { return game.canTap("Fries"); }));
        game.advance(1);
        game.tap("Fries");
        game.advance(3);
        EXPECT_EQ(kitchen->currentCoins, price) << upgrade;
    }
}

TEST_F(Makers, HummusHoldersOpenByThePurchaseCount) {
    store().setInt("UPGRADE_HUMMUS_MAKING_COUNT", 2);
    open(Counter::Shawarma);
    // One batch more than the purchase count, to show that the third finds no open holder.
    for (int batch = 0; batch < 3; ++batch) {
        game.tap("HummusMaking");
        game.advance(12);
    }
    EXPECT_EQ(readyCount("C1_3"), 2);
}

} // namespace
} // namespace saltmarrow
