#include "MapFixture.h"

#include "core/map/Level.h"
#include "core/map/VideoReward.h"

namespace saltmarrow {
namespace {

using Map = MapFixture;

void winSubLevel(int level, int subLevel) {
    store().setInt(keyOf("LevelNumber", level + 1), 1);
    store().setInt(keyOf("LevelNumberSubLevelsOfResturent", level), subLevel);
}

TEST_F(Map, CountsEachWinOnceAndOpensTheGiftBoxForTheThird) {
    openMapAfter(game, 0);
    EXPECT_EQ(game.textOf("StarTotal"), "0") << "the buffets give no stars";
    int boxes = 0;
    LevelManager::instance->features.openGiftBox = [&] { ++boxes; };
    for (int won = 1; won <= 3; ++won) {
        winSubLevel(1, won);
        tap({"Home", "TitleScreen/Play", "Home", "TitleScreen/Play"});
        EXPECT_EQ(game.textOf("StarTotal"), std::to_string(won));
        EXPECT_EQ(std::ranges::count_if(game.find("Level 1/Stars")->children(), &Node::isActive), won);
        EXPECT_EQ(boxes, won == 3 ? 1 : 0);
    }
    tap({"Level 1"});
    EXPECT_TRUE(game.shows("NoJob"));
    tap({"NoJob/OK", "Level 3"});
    EXPECT_EQ(game.textOf("Information/Message"), "Play the previous levels");
}

TEST_F(Map, OpensAtTheLevelToPlayNextAndKeepsTheFirstSubLevelOfTheLast) {
    openMapAfter(game, 119);
    EXPECT_EQ(game.textOf("StarTotal"), "357");
    tap({"Level 120"});
    EXPECT_EQ(game.textOf("TargetScreen/Title"), "120 - 1");
}

TEST_F(Map, LooksAgainForTheNextLevelButNeverUndoesADrag) {
    openMapAfter(game, 30);
    const Node& next = *game.find("Level 31");
    tap({"Home"});
    game.tap("Play");
    game.frame();
    const float inView = next.worldPosition().x;
    game.drag({600, 250}, {-600, 250});
    game.tap(Vec2{-800, 350});
    const float dragged = next.worldPosition().x;
    ASSERT_NE(dragged, inView);
    game.advance(2);
    EXPECT_EQ(next.worldPosition().x, dragged);

    // Untouched, the second look finds the stone where the first left it.
    tap({"Home", "Play"});
    EXPECT_EQ(next.worldPosition().x, inView);
}

TEST_F(Map, LetsEveryStoneBeTappedAndHidesTheBadgesOfPlayedLevels) {
    openMapAfter(game, 6);
    EXPECT_FALSE(scenes().root().find("Level 6/Badge")->isActive());
    EXPECT_TRUE(scenes().root().find("Level 9/Badge")->isActive());
    for (int level = 1; level <= lastStoryLevel; ++level)
        EXPECT_TRUE(scrollMapTo(game, fmt::format("Level {}", level))) << level;
}

TEST_F(Map, OpensEachWorldAtItsStarsAndNotOneSooner) {
    openMapAfter(game, 2);
    for (const auto& [world, stars, firstLevel] : {std::tuple{2, 10, 11}, {3, 100, 41}, {4, 200, 81}}) {
        const std::string card = fmt::format("WorldsPopup/World {}", world);
        setStars(stars - 1);
        tap({"Worlds", card});
        ASSERT_TRUE(game.advanceUntil([&] { return game.shows("LockedWorld"); }));
        EXPECT_EQ(game.textOf("LockedWorld/Stars"), fmt::format("{}/{}", stars - 1, stars));
        game.advance(2);
        tap({"LockedWorld/Close"});

        setStars(stars);
        tap({fmt::format("Restaurant {}", world)});
        EXPECT_EQ(game.textOf("TargetScreen/Title"), fmt::format("{} - 1", firstLevel));
        tap({"TargetScreen/Close"});
    }
}

TEST_F(Map, CountsALevelWonInAWorldThatStarsOpenedEarly) {
    skipFirstLaunch();
    winLevels(4);
    winSubLevel(11, 1);
    skipPopups();
    openMap(game);
    EXPECT_EQ(game.textOf("StarTotal"), "13");
    tap({"Level 11"});
    EXPECT_EQ(game.textOf("TargetScreen/Title"), "11 - 2");
    tap({"TargetScreen/Close", "Restaurant 2"});
    EXPECT_EQ(game.textOf("TargetScreen/Title"), "12 - 1");
}

TEST_F(Map, HoldsALevelBackUntilItsStarsAreThere) {
    openMapAfter(game, 15, 1);
    for (const char* way : {"Level 16", "Restaurant 2"}) {
        tap({way});
        EXPECT_EQ(game.textOf("Information/Message"), "You need 20 stars to play this level");
        tap({"Information/OK"});
    }
}

TEST_F(Map, LetsASaveThatHasCountedNoStarsOpenALevelThatAsksForOne) {
    openMapAfter(game, 0);
    ASSERT_FALSE(store().hasKey(GameConstants::starValue));
    LevelStone& first = *game.find("Level 1")->get<LevelStone>();
    for (const auto& [needed, opens] : {std::pair{1, true}, {2, false}}) {
        first.requiredKeys = needed;
        tap({"Level 1"});
        EXPECT_EQ(game.shows("TargetScreen"), opens) << needed;
        tap({opens ? "TargetScreen/Close" : "Information/OK"});
    }
}

TEST_F(Map, BuildsEachRestaurantAtItsStars) {
    skipFirstLaunch();
    for (const auto& [world, stars] : {std::pair{2, 22}, {3, 100}, {4, 200}})
        for (const int held : {stars - 1, stars}) {
            setStars(held);
            returnToMap();
            game.advance(1);
            const Node& plot = *scenes().root().find(fmt::format("Restaurant {}", world));
            EXPECT_EQ(plot.child(0).isActive(), held == stars) << held;
            EXPECT_EQ(plot.find("Site")->isActive(), held < stars) << held;
        }
}

TEST_F(Map, TurnsOldKeysIntoStarsOnce) {
    for (const auto& [keys, before, after] : {std::tuple{2, 2, 2},
                                              {2, 3, 0},
                                              {9, 5, 31},
                                              {10, 5, 110},
                                              {39, 5, 139},
                                              {40, 5, 240},
                                              {119, 5, 319},
                                              {120, 5, 5}}) {
        skipFirstLaunch();
        store().deleteKey("isStarsModeStarted1");
        store().setInt(GameConstants::keyValue, keys);
        setStars(before);
        returnToMap();
        EXPECT_EQ(game.textOf("StarTotal"), std::to_string(after)) << keys;
    }
    store().setInt(GameConstants::keyValue, 50);
    returnToMap();
    EXPECT_EQ(game.textOf("StarTotal"), "5");
}

TEST_F(Map, OpensPopupsOneAtATimeAndNeverOverALevel) {
    store().setInt(GameConstants::isLanguageSelected, 1);
    store().setInt("ConsentValue", 2);
    store().setInt("TutorialStart", 1);
    skipDailyRewards();
    openMap(game);
    popups().whenClear([] { popups().show(Popup::Settings); });
    game.advance(5);
    EXPECT_FALSE(game.shows("SettingsDialog"));
    tap({"WhatsNew/Close", "SettingsDialog/Close", "Level 1"});

    popups().whenClear([] { popups().show(Popup::Settings); });
    tap({"TargetScreen/Play"});
    EXPECT_FALSE(game.shows("SettingsDialog"));
    returnToMap();
    EXPECT_FALSE(game.shows("WhatsNew"));
}

TEST_F(Map, StartsTheTimedOfferOnceAndTheFreeSpinAfterLevelThree) {
    skipFirstLaunch();
    winLevels(6);
    returnToMap();
    EXPECT_TRUE(store().isSet("IsRemoteInAppStarted"));
    EXPECT_FALSE(store().hasKey("DefaultSPinDoneX"));

    store().setInt("IsRemoteInAppStarted", 0);
    store().setInt("LevelNumForSpin", 3);
    returnToMap();
    while (game.shows("Close")) tap({"Close"});
    EXPECT_FALSE(store().isSet("IsRemoteInAppStarted"));
    EXPECT_TRUE(store().hasKey("DefaultSPinDoneX"));
}

TEST_F(Map, OpensTheTimedOfferOnceEvenWhenTheBoostOfferFallsDueWithIt) {
    for (const bool boostOfferDue : {false, true}) {
        SCOPED_TRACE(boostOfferDue);
        skipFirstLaunch();
        winLevels(11);
        skipPopups();
        store().deleteKey("BoostRemoteInApp");
        if (boostOfferDue) store().deleteKey("isLevel12BoostDone");
        returnToMap();
        ASSERT_TRUE(game.advanceUntil([&] { return game.canTap("Promotion/Close"); }));
        tap({"Promotion/Close"});
        game.advance(5);
        EXPECT_TRUE(popups().isScreenClear());
    }
}

TEST_F(Map, GrantsEachVideoRewardAndThenClosesAllButTheGemsPopup) {
    struct Case {
        const char *button, *popup, *tag;
        const Balance& balance;
        int amount;
        bool staysOpen;
    };
    openMapAfter(game, 8);
    tap({"Buffet"});
    for (const Case& c : {Case{"Table 1", "TicketsPopup", "TICKETSREWARDED", tickets, 1, false},
                          {"FreeCoins", "CoinsPopup", "COINSREWARDED", coins, 100, false},
                          {"FreeGems", "GemsPopup", "GEMSREWARD", gems, 4, true}}) {
        const int before = c.balance.get();
        tap({c.button});
        VideoReward& reward = *game.find(c.popup)->getAll<VideoReward>().at(0);
        EXPECT_EQ(reward.tag(), c.tag);
        reward.RewardedVideoComplete();
        game.advance(2);
        EXPECT_EQ(c.balance.get(), before + c.amount);
        EXPECT_EQ(game.shows(c.popup), c.staysOpen) << c.popup;
        while (game.shows("Close")) tap({"Close"});
    }
    EXPECT_EQ(game.textOf("Wallet/Coins"), std::to_string(coins.get()));
    EXPECT_EQ(game.textOf("Wallet/Gems"), std::to_string(gems.get()));
}

} // namespace
} // namespace saltmarrow
