/*
 * Checks how boosts are offered, paid for, used and given back, first on the buttons of the target
 * screen and then for the auto serve button within a level. The tests set gems, stock and the
 * flags for free uses in the store, go through the dialogs as a player would, and compare what is
 * left. A kitchen boost is on while its stored flag is set, which lets it pass from the target
 * screen into the level.
 */
#include "core/data/RemoteValues.h"
#include "core/kitchen/PowerUp.h"
#include "core/map/Launch.h"
#include "support/KitchenTest.h"
#include "upgrades/AutoServeCustomerBoost.h"
#include "upgrades/RackFixture.h"

namespace saltmarrow {

namespace {

class BoostButtons : public RackFixture {
protected:
    bool isOn(std::string_view boost) const { return game.shows(fmt::format("{}/On", boost)); }
    // Brings up the target screen afresh, which counts as another showing for the free boosts.
    void reopen() { tap({"TargetScreen/Close", "Level 12"}); }
};

TEST_F(BoostButtons, EachIsBoughtOnceAndWorksForOneLevel) {
    struct Case {
        const char* button;
        int price;
        const char* icon;
    };
    const Case cases[] = {{"StoveBoost", 25, "ui/boost-no-burn"},
                          {"StoveInstantBoost", 27, "ui/boost-instant"},
                          {"CustomerBoost", 30, "ui/boost-happy"},
                          {"DoubleCoinsBoost", 35, "ui/boost-double-coins"}};
    // Otherwise the first two showings would switch the boosts on for nothing and there would be
    // none to buy.
    spendFreeBoosts();
    for (int level = 12; const Case& boost : cases) {
        SCOPED_TRACE(boost.button);
        openTargetScreen(level++);
        // Enough for two, so that if the double tap bought twice the gems would fall to zero and
        // not to one price.
        store().setInt(GameConstants::totalGems, 2 * boost.price);
        EXPECT_EQ(game.textOf(fmt::format("{}/Stock", boost.button)), "+");
        tap({boost.button});
        doubleTap("BuyBoost/Buy");
        game.advance(2);
        EXPECT_EQ(gems.get(), boost.price);
        EXPECT_TRUE(isOn(boost.button));

        tap({"TargetScreen/Play"});
        ASSERT_TRUE(game.advanceUntilScene("GamePlay"));
        game.advance(1.5);
        for (const Case& other : cases) {
            const auto shown = scenes().findAll<Image>();
            // The comparison gives 1 for the boost that was bought and 0 for the others, so the
            // count also catches an icon shown twice.
            EXPECT_EQ(std::ranges::count(shown, Sprite(other.icon), &Image::sprite), &other == &boost);
        }
        AutoPlayer(game).playLevel();
        game.advance(10);
        // Neither a flag still on nor a use left in stock may outlast the level, for any kind.
        for (const BoostKind& kind : boostKinds()) EXPECT_EQ(store().getInt(kind.onFlag) + kind.stock.get(), 0);
    }
}

TEST_F(BoostButtons, AUseComesFromTheStockAndGoesBackEvenAfterARestart) {
    const Balance& stock = ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN;
    spendFreeBoosts();
    stock.add(2);
    openTargetScreen(12);
    tap({"StoveBoost"});
    EXPECT_EQ(stock.get(), 1);

    // The use is out of the stock but not yet played, so only the stored flag can carry it over
    // the restart.
    game.restart();
    openTargetScreen(12);
    EXPECT_TRUE(isOn("StoveBoost"));
    tap({"StoveBoost"});
    EXPECT_EQ(game.textOf("StoveBoost/Stock"), "2");
    EXPECT_FALSE(store().isSet(GameConstants::autoOfStoves));
}

TEST_F(BoostButtons, TheFirstTwoShowingsSwitchABoostOnFree) {
    openTargetScreen(12);
    for (const bool isFree : {true, true, false}) {
        for (const BoostKind& kind : boostKinds()) {
            EXPECT_EQ(store().isSet(kind.onFlag), isFree) << kind.name;
            // Switched off by hand, so that a flag found on in the next round was set by that
            // showing.
            store().setInt(kind.onFlag, 0);
        }
        reopen();
    }
}

TEST_F(BoostButtons, LevelFiveOffersAFreeTryThatLeavesGemsAndStockAlone) {
    // Put there to show that the free try is offered, and leaves it untouched, even when a use is
    // in stock.
    ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN.add(1);
    openTargetScreen(5);
    const int gemsBefore = gems.get();
    EXPECT_TRUE(game.shows("BoostHint"));
    tap({"StoveBoost", "BuyBoost/Free"});
    EXPECT_FALSE(game.shows("BoostHint"));
    EXPECT_TRUE(isOn("StoveBoost"));
    EXPECT_EQ(gems.get(), gemsBefore);
    EXPECT_EQ(ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN.get(), 1);
}

TEST_F(BoostButtons, AFreeUseThatWasPutBackComesOutOfTheStockAgain) {
    openTargetScreen(5);
    // The last tap puts the free use back, and it lands in the stock as an ordinary one.
    tap({"StoveBoost", "BuyBoost/Free", "StoveBoost"});
    EXPECT_EQ(game.textOf("StoveBoost/Stock"), "1");
    tap({"StoveBoost"});
    EXPECT_TRUE(isOn("StoveBoost"));
    EXPECT_EQ(ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN.get(), 0);
}

TEST_F(BoostButtons, TooFewGemsOrALockChangeNothing) {
    spendFreeBoosts();
    openTargetScreen(6);
    store().setInt(GameConstants::totalGems, 24);
    // The whole store is copied once the gems are set, so anything at all written by the dialogs
    // below would be noticed. With 24 gems for a boost of 25, one is missing.
    const Store::Values before = store().all();
    tap({"StoveInstantBoost"});
    EXPECT_EQ(game.textOf("Reason"), "Unlocks at Level 7");
    tap({"LockedBoost/Close", "StoveBoost"});
    EXPECT_EQ(game.textOf("Missing/Amount"), "1");
    tap({"BuyBoost/GetMore", "ShopDialog/Close"});
    EXPECT_EQ(store().all(), before);
}

TEST_F(BoostButtons, TheGemsAreCountedAgainOnConfirming) {
    spendFreeBoosts();
    openTargetScreen(12);
    store().setInt(GameConstants::totalGems, 25);
    tap({"StoveBoost"});
    // Spent behind the open dialog, which was entitled to offer the boost at 25 but must refuse it
    // at 24.
    gems.subtract(1);
    tap({"BuyBoost/Buy"});
    EXPECT_EQ(gems.get(), 24);
    EXPECT_FALSE(store().isSet(GameConstants::autoOfStoves));
}

TEST_F(BoostButtons, AShopPurchaseShowsOnTheButtonsAndUsesUpNoFreeShowing) {
    // Gathers both free passes and the flag of every kind into one list, so a single comparison
    // covers them.
    const auto passesAndFlags = [] {
        std::vector<int> values;
        for (const BoostKind& kind : boostKinds())
            for (const Key key : {kind.firstFreePass, kind.secondFreePass, kind.onFlag})
                values.push_back(store().getInt(key));
        return values;
    };
    const auto buyInTheShop = [&] {
        // Adds just the price, so each purchase can go through whatever was there before.
        gems.add(RemoteValues::Get_NoBurnBoost);
        tap({"BoostsTab", "No burn/Buy"});
    };
    openMapAfter(game, 11);
    const std::vector<int> untouched = passesAndFlags();
    tap({"Shop"});
    buyInTheShop();
    buyInTheShop();
    EXPECT_EQ(passesAndFlags(), untouched);
    tap({"ShopDialog/Close", "Level 12"});
    EXPECT_TRUE(store().isSet(GameConstants::autoOfStoves)) << "the first showing is still free";

    // The target screen waits under the shop when the gems run short.
    spendFreeBoosts();
    store().setInt(GameConstants::autoOfStoves, 0);
    // Takes away the two bought above; with any left, the button would use the stock and not lead
    // to the dialog.
    ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN.subtract(2);
    tap({"TargetScreen/Close", "Level 12", "StoveBoost", "BuyBoost/GetMore"});
    buyInTheShop();
    EXPECT_EQ(game.textOf("StoveBoost/Stock"), "1");
}

class AutoServe : public KitchenTest {
protected:
    static constexpr const Balance& gems = ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME;
    static constexpr const Balance& stock = ItemsEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER;

    // Six customers who want only coffee. The single frame lets the level start, and pause itself
    // if it has something to offer.
    void openCafe(int level = 18) {
        LevelRecord record = recordFor(Counter::Cafe, std::vector<Order>(6, {"D2"}));
        record.levelNumber = level;
        open(record);
        game.frame();
    }
    bool coffeeServesItself() {
        // No test taps a dish, so coins can only come from auto serve. When none come this plays
        // on to the limit, which also gives the level time to go on.
        return game.advanceUntil([&] { return kitchen->currentCoins > 0; });
    }
    static bool isPaused() { return gameClock().isStopped(); }
};

TEST_F(AutoServe, OpensAtLevelEighteenWithOneFreeUseAndNeverInABuffet) {
    // Zero means that the free use is still to be had.
    store().setInt(GameConstants::autoServeBoostFirstUse, 0);
    for (const int level : {17, 122}) {
        openCafe(level);
        EXPECT_FALSE(game.shows("AutoServe") || isPaused()) << level;
    }

    openCafe();
    EXPECT_TRUE(isPaused());
    game.tap("AutoServeOffer/TryIt");
    press("AutoServeDialog/Free");
    EXPECT_TRUE(coffeeServesItself());

    // Level 17 again, where the button was missing before: once used, it stays. The free use
    // itself ended with its level.
    openCafe(17);
    EXPECT_TRUE(game.canTap("AutoServe"));
    EXPECT_FALSE(coffeeServesItself());
}

TEST_F(AutoServe, CostsTwentyGemsOnceWhileTheLevelWaits) {
    gems.add(40);
    openCafe();
    game.tap("AutoServe");
    game.advance(2);
    EXPECT_TRUE(isPaused());
    // The gems would pay for two, so the 20 left at the end show that the second tap bought
    // nothing.
    doubleTap(*game.find("AutoServeDialog/Buy"));
    EXPECT_TRUE(coffeeServesItself());
    // With the boost already running, a tap must not offer it again.
    game.tap("AutoServe");
    EXPECT_FALSE(game.shows("AutoServeDialog"));
    EXPECT_EQ(gems.get(), 20);
}

TEST_F(AutoServe, TheGemsAreCountedAgainOnConfirming) {
    gems.add(20);
    openCafe();
    game.tap("AutoServe");
    // The dialog opened with exactly enough; the price has to be checked again when Buy is tapped.
    gems.subtract(1);
    press("AutoServeDialog/Buy");
    EXPECT_EQ(gems.get(), 19);
    EXPECT_FALSE(kitchen->powerUps->isAutoServeActive);
}

TEST_F(AutoServe, ADeclinedFreeUseLetsTheLevelGoOn) {
    store().setInt(GameConstants::autoServeBoostFirstUse, 0);
    stock.add(2);
    openCafe();
    game.tap("AutoServeOffer/TryIt");
    press("AutoServeDialog/Close");
    game.advance(2);
    EXPECT_FALSE(game.shows("AutoServeOffer") || isPaused() || kitchen->powerUps->isAutoServeActive);
    EXPECT_EQ(stock.get(), 2);
}

TEST_F(AutoServe, BeforeItsLevelOnlySaysWhenItOpens) {
    stock.add(1);
    openCafe(17);
    // Calls the button's own handler, so the check does not depend on the button being in reach at
    // this level.
    kitchen->powerUps->autoServe->clickOnPowerUp();
    game.advance(2);
    EXPECT_EQ(game.textOf("LockedAutoServe/Reason"), "Unlocks at Level 18");
    press("LockedAutoServe/OK");
    EXPECT_FALSE(coffeeServesItself() || game.shows("LockedAutoServe"));
}

TEST_F(AutoServe, AUseFromTheStockNeedsNoDialog) {
    stock.add(2);
    openCafe();
    doubleTap(*game.find("AutoServe"));
    EXPECT_EQ(stock.get(), 1);
    EXPECT_TRUE(coffeeServesItself());

    // Ends the first use, so that the next tap has to take the second one from the stock.
    kitchen->powerUps->diableAutoServe();
    game.tap("AutoServe");
    EXPECT_EQ(stock.get(), 0);
}

TEST_F(AutoServe, TooFewGemsLeadToTheShopAndBackToTheLevel) {
    gems.add(19);
    openCafe();
    game.tap("AutoServe");
    EXPECT_EQ(game.textOf("Missing/Amount"), "1");
    press("AutoServeDialog/GetMore");
    press("ShopDialog/Close");
    // Plays on for a while as well, so the line below also finds out whether the level stayed
    // paused after the shop closed.
    EXPECT_FALSE(coffeeServesItself());
    EXPECT_FALSE(game.shows("OfferDialog") || isPaused());
    EXPECT_EQ(gems.get(), 19);
}

} // namespace

} // namespace saltmarrow
