#include "MapFixture.h"

#include "core/map/TargetScreens.h"
#include "playtest/KitchenSetup.h"

namespace saltmarrow {
namespace {

using TargetScreen = MapFixture;

TEST_F(TargetScreen, SpellsOutTheTargetTheClockAndTheSideRule) {
    struct Case {
        LevelRecord record;
        const char *amount, *sentence;
    };
    openMapAfter(game, 0);
    for (const Case& c :
         {Case{{.levelNumber = 7, .targetTime = 90, .targetDishes = 4, .targetCoins = 300, .sideTarget = 1},
               "x300",
               "Earn 300 coins in 90 seconds, No Item should BURN!"},
          {{.levelNumber = 7, .targetDishes = 20, .sideTarget = 2}, "20", "Serve 20 dishes.Don't DISPOSE any item!"},
          {{.levelNumber = 7, .targetDishes = 12}, "12", "Serve 12 dishes."},
          {{.levelNumber = 7, .targetTime = 60, .targetThumbsUp = 6}, "6", "Get 6 thumbs up in 60 seconds"}}) {
        ItemsEconomy::level() = c.record;
        LevelManager::instance->targetScreens->showTargetScreen();
        game.advance(1);
        EXPECT_EQ(game.textOf("TargetScreen/Target"), c.amount);
        EXPECT_EQ(game.textOf("TargetScreen/Goal"), c.sentence);
        EXPECT_EQ(game.shows("TargetScreen/Clock"), c.record.targetTime > 0);
        EXPECT_EQ(game.shows("TargetScreen/SideRule"), c.record.sideTarget > 0);
    }
}

TEST_F(TargetScreen, GivesEachHintOnItsLevelOnce) {
    openMapAfter(game, 5, 1);
    MapFeatures& features = LevelManager::instance->features;
    int freeBoosts = 0, rackOpenedFor = 0;
    features.checkIsAllItemsUpgraded = [] { return false; };
    features.offerFreeBoost = [&] { ++freeBoosts; };
    features.openUpgrades = [&](int level) { rackOpenedFor = level; };
    for (const auto& [level, hint] : {std::pair{2, "GoalHint"}, {4, "UpgradeHint"}, {5, "BoostHint"}})
        for (const bool firstVisit : {true, false}) {
            tapOnMap(fmt::format("Level {}", level));
            EXPECT_EQ(game.shows(hint), firstVisit) << hint;
            EXPECT_EQ(game.shows("TargetScreen/Upgrade"), level > 3);
            tap({"TargetScreen/Close"});
        }
    EXPECT_EQ(freeBoosts, 1);
    tap({"Level 5", "TargetScreen/Upgrade"});
    EXPECT_EQ(rackOpenedFor, 5);
    EXPECT_FALSE(game.shows("TargetScreen"));
}

TEST_F(TargetScreen, LoadsTheKitchenOfItsLevelAfterFourSecondsAndSpendsNoEnergy) {
    openMapAfter(game, 41, 1);
    for (const auto& [level, scene] : {std::pair{40, "GamePlay"}, {41, "GamePlayBreakFast"}}) {
        setStars(101);
        tapOnMap(fmt::format("Level {}", level));
        game.tap("TargetScreen/Play");
        game.advance(3.9);
        EXPECT_TRUE(game.shows("Loading"));
        EXPECT_TRUE(game.advanceUntilScene(scene, 1));
        EXPECT_EQ(ItemsEconomy::level().levelNumber, level);
        EXPECT_EQ(energy.get(), 5);
        returnToMap();
    }
}

TEST_F(TargetScreen, ReopensForAReplayOnlyWithEnergyAndNotAfterARestart) {
    openMapAfter(game, 2);
    tap({"Level 3"});
    store().setInt(GameConstants::shouldTargetScreenOn, 1);
    returnToMap();
    EXPECT_EQ(game.textOf("TargetScreen/Title"), "3 - 1");

    store().setInt(GameConstants::shouldTargetScreenOn, 1);
    energy.subtract(5);
    returnToMap();
    EXPECT_FALSE(game.shows("TargetScreen"));

    game.restart();
    energy.add(5);
    returnToMap();
    EXPECT_FALSE(game.shows("TargetScreen")) << "the record is that of some other level by now";
}

TEST_F(TargetScreen, OpensABuffetTableAtItsLevelAndTakesOneTicketAndNoEnergy) {
    startWithEnergy(0);
    tickets.add(2);
    openMapAfter(game, 7);
    EXPECT_TRUE(game.shows("BuffetArrow"));
    tap({"Buffet"});
    EXPECT_FALSE(game.canTap("Table 2"));
    tap({"Table 1"});
    EXPECT_TRUE(game.showsText("Each run takes one ticket"));

    const int loadsBefore = scenes().loadCount();
    doubleTap("BuffetScreen/Play");
    EXPECT_TRUE(game.advanceUntilScene("BuffetT1T2"));
    game.advance(6);
    EXPECT_EQ(tickets.get(), 1);
    EXPECT_EQ(scenes().loadCount(), loadsBefore + 1);

    tickets.subtract(1);
    returnToMap();
    EXPECT_FALSE(game.shows("BuffetArrow"));
    tap({"Buffet", "Table 1"});
    EXPECT_TRUE(game.shows("TicketsPopup"));
}

TEST_F(TargetScreen, ChargesEnergyForTheFirstBonusRunAndGemsForTheNext) {
    skipIntroductions();
    openMapAfter(game, 9);
    gems.subtract(gems.get());
    tap({"Bonus 1"});
    EXPECT_EQ(game.textOf("Information/Message"), "Unlock after Level 10");

    const auto playBonus = [&](const char* price) {
        tapOnMap("Bonus 1");
        EXPECT_TRUE(game.shows(price));
        tap({"ObjectiveScreen/Play"});
        const bool started = game.advanceUntilScene("GamePlay", 6);
        game.advance(2);
        return started;
    };
    openMapAfter(game, 10, 1);
    ASSERT_TRUE(playBonus("EnergyPrice"));
    EXPECT_EQ(ItemsEconomy::level().subLevelNumber, 2);
    EXPECT_EQ(energy.get(), 4);

    gems.add(4);
    returnToMap();
    EXPECT_FALSE(playBonus("GemPrice"));
    gems.add(1);
    returnToMap();
    ASSERT_TRUE(playBonus("GemPrice"));
    EXPECT_EQ(gems.get(), 0);
    EXPECT_EQ(energy.get(), 4);

    returnToMap();
    tapOnMap("Level 10");
    EXPECT_EQ(game.textOf("TargetScreen/Title"), "10 - 2");
    EXPECT_FALSE(store().isSet(GameConstants::bunusLevelCheck));
}

} // namespace
} // namespace saltmarrow
