#include "core/screens/GameComplete.h"
#include "serving/plates/Plate.h"
#include "serving/plates/PlateManager.h"
#include "stations/stoves/CookingItem.h"
#include "support/KitchenTest.h"

namespace saltmarrow {

namespace {

class LevelEnd : public KitchenTest {
protected:
    LevelEnd() { ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.add(5); }

    void binAPlate() {
        game.tap(cook(food).node());
        doubleTap(kitchen->plateManager->platesOf(routeOf(food).plates)[0]->node());
        game.advance(0.7);
    }

    /// Breaks side rule 1, 2 or 3.
    void makeMistake(int rule) {
        if (rule == ItemsEconomy::burnStatusNumber) burn(food);
        if (rule == ItemsEconomy::binStatusNumber) binAPlate();
        if (rule != ItemsEconomy::customerAngryStatusNumber) return;
        const Customer& guest = awaitOrder();
        game.advanceUntil([&] { return guest.isTimeOut; }, 300);
    }

    void expectOneLoss() {
        ASSERT_TRUE(awaitScreen("LevelFailed"));
        game.advance(60);
        EXPECT_EQ(resultsShown(), 1);
        EXPECT_FALSE(game.shows("OfferDialog"));
        EXPECT_EQ(energy(), 4);
        EXPECT_EQ(gems(), 0);
    }

    /// What gets burnt or binned.
    Food food = Food::Fish;
};

TEST_F(LevelEnd, ReachingEachKindOfTargetExactlyWins) {
    const std::pair<int LevelRecord::*, int> targets[] = {{&LevelRecord::targetCoins, 4 * juicePrice()},
                                                          {&LevelRecord::targetDishes, 4},
                                                          {&LevelRecord::targetThumbsUp, 2}};
    for (const auto& [kind, exactly] : targets)
        for (int over : {0, 1}) {
            LevelRecord record = juiceBar(2, 2);
            record.targetCoins = 0;
            record.*kind = exactly + over;
            open(record);
            EXPECT_EQ(AutoPlayer(game).playLevel(), over == 0) << exactly + over;
            EXPECT_TRUE(awaitScreen(over == 0 ? "LevelComplete" : "LevelFailed", 5));
        }
}

TEST_F(LevelEnd, AnOrderCompletedAsTheClockRunsOutIsPaid) {
    // With the glass in the air, and with the coins in the air.
    for (double early : {0.2, 0.9}) {
        LevelRecord record = juiceBar(3);
        record.targetTime = 12;
        open(record);
        game.advance(12 - early);
        tapJuice();
        ASSERT_TRUE(awaitScreen("LevelComplete")) << early;
        EXPECT_EQ(kitchen->currentCoins, juicePrice());
    }
}

class SideRule : public LevelEnd, public testing::WithParamInterface<int> {};

TEST_P(SideRule, LosesALevelWhoseTargetIsMet) {
    LevelRecord record = juiceBar(4);
    record.sideTarget = GetParam();
    record.targetCustomerTime = 120;
    open(record);
    awaitOrder();
    tapJuice();
    game.advance(2);
    makeMistake(GetParam());

    expectOneLoss();
}

TEST_F(LevelEnd, NeitherAnotherMistakeNorTheVerdictTakesABrokenRuleBack) {
    LevelRecord record = juiceBar(4);
    record.sideTarget = ItemsEconomy::burnStatusNumber;
    record.targetTime = 12;
    open(record);
    awaitOrder();
    tapJuice();
    // The clock has run out, and its verdict is due before the loss is.
    ASSERT_TRUE(game.advanceUntil([&] { return kitchen->isTimeOut; }));
    game.advance(3);
    kitchen->setSideTargetStatus(ItemsEconomy::burnStatusNumber);
    kitchen->setSideTargetStatus(ItemsEconomy::binStatusNumber);
    expectOneLoss();
}

TEST_P(SideRule, ForgivesTheOtherMistakes) {
    LevelRecord record = juiceBar(6);
    record.sideTarget = GetParam() % 3 + 1;
    record.targetCustomerTime = 120;
    open(record);
    makeMistake(GetParam());
    game.advance(5);
    EXPECT_EQ(resultsShown(), 0);
}

TEST_P(SideRule, EndsEachBuffetAtOnceAndForFree) {
    const std::pair<Food, const char*> tables[] = {
        {Food::Fish, "D1"}, {Food::Cakes, "D2"}, {Food::Egg, "D3"}, {Food::Ghinga, "D6"}};
    for (int table = 0; table < 4; ++table) {
        SCOPED_TRACE(table + 1);
        food = tables[table].first;
        LevelRecord record = recordFor(Counter::Diner, {3, {tables[table].second}});
        record.levelNumber = lastStoryLevel + 1 + table;
        record.targetCustomerTime = 120;
        open(record);
        ASSERT_TRUE(
            AutoPlayer(game).playUntil([] { return store().getInt(GameConstants::servedCustomersForEndless) == 1; }));
        game.advance(2);
        makeMistake(GetParam());
        EXPECT_TRUE(game.shows("LevelFailed"));
        EXPECT_TRUE(kitchen->gameComplete->LevelFailreason[GetParam() - 1]->isShown());
        game.advance(30);
        EXPECT_TRUE(kitchen->customerManager->customerOnTableList.empty());
        EXPECT_EQ(ItemsEconomy::CUSTOMER_SERVED_TABLE[table].get(), 1);
        EXPECT_EQ(energy(), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(BurnBinAnger, SideRule, testing::Values(1, 2, 3));

TEST_F(LevelEnd, ABuffetGoesOnPastItsOrders) {
    LevelRecord record = juiceBar(3);
    record.levelNumber = 121;
    open(record);
    EXPECT_TRUE(
        AutoPlayer(game).playUntil([] { return store().getInt(GameConstants::servedCustomersForEndless) == 10; }));
    EXPECT_EQ(resultsShown(), 0);
}

TEST_F(LevelEnd, ExtraTimeIsChargedOnceAndCanWinTheLevel) {
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(100);
    LevelRecord record = juiceBar(8);
    record.targetTime = 10;
    open(record);
    press("OfferDialog/Buy");
    game.tap("OfferDialog/Buy");
    const int price = std::stoi(kitchen->priceOfWarningDialogue->label().text);
    EXPECT_TRUE(price >= 30 && price <= 39) << price;
    game.advance(2);
    EXPECT_EQ(gems(), 100 - price);
    EXPECT_EQ(game.textOf("Remaining"), "39");
    EXPECT_TRUE(AutoPlayer(game).playLevel());
}

TEST_F(LevelEnd, ExtraCustomersRepeatTheLastFourOrders) {
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(100);
    LevelRecord record = recordFor(Counter::Diner, {{"A1"}, {"D1"}, {"D1"}, {"D1"}, {"D1"}});
    record.targetCoins = 4 * juicePrice();
    record.targetCustomerTime = 45;
    open(record);
    press("OfferDialog/Buy");
    game.advance(1);
    EXPECT_TRUE(AutoPlayer(game).playLevel());
    EXPECT_EQ(kitchen->currentCoins, 4 * juicePrice());
}

TEST_F(LevelEnd, WithoutGemsTheOfferLeadsToTheShopTwiceAndThenTheLevelIsLost) {
    LevelRecord record = juiceBar(1);
    record.targetCustomerTime = 9;
    open(record);
    for (int offer = 0; offer < 2; ++offer) {
        press("OfferDialog/Buy");
        press("ShopDialog/Close");
    }
    expectOneLoss();
}

TEST_F(LevelEnd, TheSixthWinAsksForARatingUntilThePlayerAnswers) {
    std::vector<int> askedAt;
    for (int win = 1; win <= 17; ++win) {
        open(juiceBar(1));
        AutoPlayer(game).playUntil([&] { return kitchen->hasEnded; });
        if (game.shows("RateDialog")) {
            press(askedAt.empty() ? "RateDialog/NotNow" : "RateDialog/Like");
            askedAt.push_back(win);
        }
        ASSERT_TRUE(awaitScreen("LevelComplete", 5)) << win;
    }
    EXPECT_EQ(askedAt, (std::vector{6, 11}));
}

TEST_F(LevelEnd, ARatingAnsweredWhileItsDialogOpensLeavesTimeRunning) {
    store().setInt(GameConstants::dialogueCounter, 5);
    open(juiceBar(1));
    ASSERT_TRUE(AutoPlayer(game).playUntil([&] { return game.shows("RateDialog"); }));
    game.advance(0.35);
    game.tap("NotNow");
    EXPECT_TRUE(awaitScreen("LevelComplete", 5));
}

TEST_F(LevelEnd, AnOfferTakesThePlaceOfAPauseThatIsStillOpening) {
    LevelRecord record = juiceBar(8);
    record.targetTime = 10;
    open(record);
    game.advance(14.7);
    game.tap("Pause");
    game.advance(2);
    EXPECT_FALSE(game.shows("PauseDialog"));
    EXPECT_TRUE(game.canTap("OfferDialog/Buy"));
}

TEST_F(LevelEnd, ABuffetLeavesThePlayersBoostsForTheNextLevel) {
    store().setInt(GameConstants::doubleCoins, 1);
    kitchen = openLevel(game, 121);
    ASSERT_TRUE(awaitScreen("LevelFailed", 300));
    EXPECT_TRUE(store().isSet(GameConstants::doubleCoins));
}

TEST_F(LevelEnd, ABonusLevelRepeatsItsOrdersUntilTheThirdBinAndEndsOnce) {
    store().setInt(GameConstants::bunusLevelCheck, 1);
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(8);
    open(juiceBar(2));
    EXPECT_EQ(energy(), 4);
    ASSERT_TRUE(AutoPlayer(game).playUntil([&] { return kitchen->currentCoins >= 5 * juicePrice(); }));
    for (int bins = 0; bins < 3; ++bins) {
        EXPECT_EQ(resultsShown(), 0);
        binAPlate();
    }
    EXPECT_TRUE(game.shows("LevelOver"));
    game.sounds.clear();
    game.advance(400);
    EXPECT_EQ(timesHeard("levelFail"), 0);

    LevelRecord again = juiceBar(2);
    again.targetCustomerTime = 9;
    open(again);
    EXPECT_EQ(gems(), 3);
    EXPECT_TRUE(awaitScreen("LevelOver")) << "three angry customers end it too";
}

} // namespace

} // namespace saltmarrow
