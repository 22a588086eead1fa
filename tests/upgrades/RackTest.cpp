/*
 * Works the upgrade rack as a player would, from a level's target screen to the buy dialog, and
 * checks what is shown against what is stored. Most tests call openRack first, which sets the
 * balance and enters the rack, then act through the fixture's shopper or by taps, and finally read
 * texts, coins or keys of the store. Some set or read the stored cooking times and prices
 * directly, to reach limits and side effects that the rack does not show. The last test does
 * without the rack and drives an upgrade item by itself.
 */
#include "core/kitchen/GameManager.h"
#include "playtest/player/AutoPlayer.h"
#include "services/CustomAnalytics.h"
#include "upgrades/RackFixture.h"
#include "upgrades/UpgradeCard.h"
#include "upgrades/UpgradeItemsManager.h"

namespace saltmarrow {

namespace {

using Stored = ItemsEconomy;

class Rack : public RackFixture {
protected:
    bool isMarked(std::string_view item) const { return game.shows(fmt::format("{}/Recommended", item)); }
    // Joins the two figures of the open dialog, so that a step from 3 to 2 reads "3>2".
    std::string figures() const { return game.textOf("Advantage/From") + ">" + game.textOf("Advantage/To"); }
};

TEST_F(Rack, IsBuiltOnlyWhenOpenedAndOpensAtTheLevelsCounter) {
    openTargetScreen(104);
    EXPECT_TRUE(scenes().root().getAll<UpgradeCard>(true).empty());
    shopper.enter();
    EXPECT_TRUE(game.canTap("HummusMakerUpgrade"));
    // The level opens at the last rack, and the one beside it does not exist until the player
    // turns to it.
    EXPECT_FALSE(scenes().root().find("Rack 3"));
    EXPECT_FALSE(game.shows("NextRack"));

    shopper.turnToRack(1);
    // The rack that was opened first must give way to the one turned to.
    EXPECT_FALSE(game.shows("Rack 4"));
    EXPECT_FALSE(game.shows("PreviousRack"));
    EXPECT_EQ(scenes().root().getAll<UpgradeCard>(true).size(), 108U);
    shopper.leave();
    EXPECT_TRUE(game.canTap("TargetScreen/Play"));
}

// The balance would pay for two stages of 300, so a double tap that counted twice would leave 0
// and not 300.
TEST_F(Rack, OneConfirmationIsOnePurchase) {
    std::vector<std::string> reported;
    // The collector refers to a local vector, so it has to be taken out again before the test
    // ends.
    FbAnalytics::service() = [&](const DesignEvent& event) { reported.push_back(event.name + event.parameterValue); };
    openRack(9, 600);
    shopper.pick("SteakStoveUpgrade");
    doubleTap("BuyUpgrade/Buy");
    game.advance(1);
    EXPECT_EQ(shopper.coins(), 300);
    EXPECT_EQ(game.textOf("Wallet/Coins"), "300");
    // The key of the second stage must still be missing, since only one stage was paid for.
    EXPECT_FALSE(store().isSet("UNLOCK_PATTY_STOVE_2"));
    EXPECT_EQ(store().getInt("table1UpgradeCounts"), 1);
    // A single purchase must also be reported a single time.
    EXPECT_EQ(std::ranges::count_if(reported, [](auto& line) { return line.ends_with("Upgrade:1,TableNo:0"); }), 1);

    EXPECT_TRUE(shopper.buy("SteakStoveUpgrade")) << "the exact price is enough";
    EXPECT_EQ(coins.get(), 0);
    FbAnalytics::service() = {};
}

TEST_F(Rack, NothingIsSoldForTooFewCoinsOrBeforeItsLevel) {
    // One coin short of the steak's price of 300, which is why the dialog names 1 as missing.
    openRack(6, 299);
    // Taken after openRack, which itself writes the balance. The whole store is compared, so no
    // refusal may leave a trace in any key.
    const Store::Values before = store().all();
    shopper.pick("Sauce_R_Upgrade");
    EXPECT_EQ(game.textOf("Reason"), "Unlock after Level 6");
    tap({"LockedUpgrade/OK"});
    shopper.pick("SteakUpgrade");
    EXPECT_EQ(game.textOf("Missing/Amount"), "1");
    tap({"BuyUpgrade/GetMore", "ShopDialog/Close"});
    EXPECT_EQ(store().all(), before);
}

TEST_F(Rack, TheBalanceIsCheckedAgainOnConfirming) {
    openRack(9, 300);
    shopper.pick("SteakUpgrade");
    // Takes a coin while the dialog is open. A check made only on picking the item would still let
    // the purchase through with 299.
    coins.subtract(1);
    tap({"BuyUpgrade/Buy"});
    EXPECT_EQ(coins.get(), 299);
    EXPECT_FALSE(store().isSet("UPGRADED_MEAT_PATTY_1"));
}

// Both gifts cost nothing, so the 1000 coins must be untouched at the end.
TEST_F(Rack, LevelFourGivesAStoveAndAPlateAndPointsAtEachInTurn) {
    openRack(4, 1000);
    EXPECT_TRUE(game.shows("StoveHint"));
    EXPECT_EQ(priceOf("SteakStoveUpgrade"), "Free");
    EXPECT_TRUE(isMarked("SteakStoveUpgrade"));
    EXPECT_FALSE(isMarked("SteakUpgrade")) << "affordable, but it is too early for advice";

    shopper.buy("SteakStoveUpgrade");
    // Only the first stage is a gift; the next one has its ordinary price.
    EXPECT_EQ(priceOf("SteakStoveUpgrade"), "300");
    EXPECT_FALSE(game.shows("StoveHint"));
    // The plate's hint waits until the stove has been taken.
    EXPECT_TRUE(game.shows("PlateHint"));
    shopper.buy("PlatesUpgrade");
    EXPECT_FALSE(game.shows("PlateHint"));
    EXPECT_EQ(coins.get(), 1000);

    shopper.leave();
    shopper.enter();
    // Leaving and entering again must not bring back a hint that has been followed.
    EXPECT_FALSE(game.shows("StoveHint"));
}

TEST_F(Rack, ATrialPriceHoldsOnItsLevelAloneAndNeverPaysThePlayer) {
    struct Case {
        const char* item;
        int world, level, balance;
        const char* price;
    };
    // A trial price follows the balance: 50 coins give 40 and 1000 give 993, while 3 give 0, since
    // a price below zero would add coins. The fish stove shows the limit in levels: 0 at level 5,
    // but its full 800 at level 6.
    const Case cases[] = {{"ShawarmaPlatesUpgrade", 4, 4, 50, "40"}, {"ShawarmaPlatesUpgrade", 4, 4, 3, "0"},
                          {"CakePlatesUpgrade", 2, 4, 0, "1500"},    {"SteakStoveUpgrade", 1, 5, 0, "300"},
                          {"FishStoveUpgrade", 1, 5, 0, "0"},        {"mandiRiceStoveUpgrade", 4, 5, 1000, "993"},
                          {"FishStoveUpgrade", 1, 6, 0, "800"},      {"TurkishTeaUpgrade", 4, 8, 0, "0"}};
    for (const Case& each : cases) {
        openRack(each.level, each.balance);
        // The rack opens at the level's own counter, so the case's world has to be turned to.
        shopper.turnToRack(each.world);
        EXPECT_EQ(priceOf(each.item), each.price) << each.item << " at level " << each.level;
    }
}

TEST_F(Rack, MarksFollowTheBalanceFromLevelNine) {
    openRack(9, 300);
    EXPECT_TRUE(isMarked("SteakUpgrade"));
    EXPECT_FALSE(isMarked("TomatoUpgrade"));
    // The rack stays open here; one frame later the marks must have followed the balance from 300
    // to 500.
    coins.add(200);
    game.frame();
    EXPECT_TRUE(isMarked("TomatoUpgrade"));
    shopper.turnToRack(2);
    EXPECT_FALSE(isMarked("PlatesScene2Upgrade")) << "locked";
}

// At 1499 coins the steak's stage for 300 is affordable, yet nothing is recommended, because it
// belongs to another table. One coin more reaches an item of this table.
TEST_F(Rack, TheTargetScreenRecommendsOnlyWhatIsForItsOwnTable) {
    coins.add(1499);
    openTargetScreen(55);
    EXPECT_FALSE(game.shows("Upgrade/Recommended"));
    coins.add(1);
    openTargetScreen(55);
    EXPECT_TRUE(game.shows("Upgrade/Recommended"));
}

TEST_F(Rack, TheUpgradeButtonGoesOnceEverythingIsFinished) {
    buyEverything();
    openTargetScreen(100);
    EXPECT_TRUE(shopper.enter()) << "the mandi's salad and sauce are still locked";
    shopper.pick("MandiMeatUpgrade");
    // An item with no stage left opens no dialog when it is picked.
    EXPECT_FALSE(game.shows("BuyUpgrade"));
    openTargetScreen(101);
    EXPECT_FALSE(shopper.enter());
    // More coins must not bring the button back, since there is nothing left to spend them on.
    coins.add(100'000);
    EXPECT_FALSE(scenes().root().find("Upgrades")->get<UpgradeItemsManager>()->shouldUpgradeButtonShow());
}

TEST_F(Rack, NoTimeFallsBelowTwoSeconds) {
    // The times are set low beforehand, so that the first purchase already arrives at the limit.
    Stored::TIMER_OF_COOKING_SHASHLIK_STOVE.set(3);
    Stored::TIMER_OF_BURNING_SHASHLIK_STOVE.set(6);
    openRack(22, 2000);
    // The first stage goes from 3 to 2, and the second is still sold but stays at 2.
    for (const char* shown : {"3>2", "2>2"}) {
        shopper.pick("ShashlikStoveUpgrade");
        EXPECT_EQ(figures(), shown);
        tap({"BuyUpgrade/Buy"});
    }
    EXPECT_EQ(Stored::TIMER_OF_COOKING_SHASHLIK_STOVE.get(), 2);
    // The limit holds back only the cooking; the burning time still grows, from 6 to 12 over the
    // two purchases.
    EXPECT_EQ(Stored::TIMER_OF_BURNING_SHASHLIK_STOVE.get(), 12);
}

// Buying one item also moves the other to its next price, but the salad's price, an effect of that
// other item, must stay as it was.
TEST_F(Rack, ItemsThatShareTheirStagesMoveTogetherButKeepTheirOwnEffects) {
    const int toppings = Stored::PRICE_OF_VEGITABLE_TOMATO_SALAD.get();
    openRack(82, 1000);
    shopper.buy("FishesStoveUpgrade");
    EXPECT_EQ(priceOf("FishStoreUpgrade"), "8200");
    EXPECT_EQ(Stored::PRICE_OF_VEGITABLE_TOMATO_SALAD.get(), toppings);
}

TEST_F(Rack, TheHummusItemsKeepTheirCounts) {
    openRack(104, 36'300);
    // The balance covers four stages of the items whose names start this way, and no more are
    // bought.
    EXPECT_EQ(shopper.spend([](const Shopper::Offer& offer) { return offer.name.starts_with("Hummus"); }), 4);
    EXPECT_EQ(store().getInt("UPGRADE_HUMMUS_MAKING_COUNT"), 3);
    EXPECT_EQ(store().getInt("hummasUpdateCounter"), 2);
    // These purchases keep counts of their own and leave those of the tables alone.
    EXPECT_EQ(store().getInt("table1UpgradeCounts") + store().getInt("table2UpgradeCounts"), 0);
}

TEST_F(Rack, AFinerBurgerIsInTheBubbleAndOnThePlate) {
    openRack(9, 300);
    shopper.buy("SteakUpgrade");
    openLevel(game, recordFor(Counter::Diner, {{"A1"}}));
    // Looks for the finer patty's sprite anywhere below the named node.
    const auto isFinerBelow = [&](const char* name) {
        const auto images = game.find(name)->getAll<Image>();
        return std::ranges::count(images, Sprite("burger/patty-1"), &Image::sprite) > 0;
    };
    AutoPlayer player(game);
    // Waits for the order first and then for the plate, because the dish is wanted before it is
    // cooked.
    EXPECT_TRUE(player.playUntil([&] { return isFinerBelow("Customers"); }, 30));
    EXPECT_TRUE(player.playUntil([&] { return isFinerBelow("PattyPlate0"); }, 30));
}

TEST_F(Rack, TheIceCreamMachineWorksThoughNoRackSellsIt) {
    winLevels(1);
    Stored::TIMER_OF_ICE_CREAM.set(12);
    UpgradeItems item(iceCreamMachineUpgrade());
    for (const int price : {400, 800, 1030}) {
        // Has to run before each purchase, because it works out the price that is read next, and
        // once more at the end to notice that no stage is left.
        item.updateStatusOfUpgrade(2);
        EXPECT_EQ(item.priceOfUpgrade, price);
        item.upgradeClickedItem();
    }
    item.updateStatusOfUpgrade(2);
    EXPECT_TRUE(item.isUpgradedComplete);
    EXPECT_EQ(Stored::TIMER_OF_ICE_CREAM.get(), 6);
}

} // namespace

} // namespace saltmarrow
