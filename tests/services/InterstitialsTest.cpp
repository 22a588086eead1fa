/*
 * Exercises the rules for interstitials on both networks: when one may appear, how long after
 * another ad, how loads are retried and what happens offline. A test gives the remote settings,
 * starts the layer, moves the clock by hand and reads the outcome from the screen, the log or the
 * analytics file. Where cases follow one another in a loop, restart comes first, so that new
 * settings are asked for and old log lines and events are gone.
 */
#include "playtest/KitchenSetup.h"
#include "services/AdsFixture.h"

namespace saltmarrow {
namespace {

using Interstitials = OnEachNetwork;
// The names come from the stream operator for Network in the fixture.
INSTANTIATE_TEST_SUITE_P(, Interstitials, bothNetworks, testing::PrintToStringParamName());

TEST_P(Interstitials, FollowTheLevelAndRegionRules) {
    struct Case {
        int adOnLevel, geo;
        bool checksRegion, shows;
    };
    // Level 2 is open, so AdOnLevel 2 lets an ad through and 3 holds it back. A geo of 1 blocks
    // only a caller that checks the region; 0 passes that check but does not lift the level rule.
    for (const Case& c : {Case{2, 1, false, true},
                          {3, 1, false, false},
                          {2, 1, true, false},
                          {2, 0, true, true},
                          {3, 0, true, false}}) {
        restart();
        startFilled({{"AdOnLevel", c.adOnLevel}, {"geo", c.geo}});
        AdsUtility::showAd(c.checksRegion, "LevelButton");
        EXPECT_EQ(showsAd(), c.shows) << c.adOnLevel << ' ' << c.geo << ' ' << c.checksRegion;
    }
}

TEST_P(Interstitials, KeepTheirGapAfterAnyAdAndRunARefusedCallbackAtTheNextClose) {
    startFilled({{"SDK_adTimerInter", 30}});
    int closes = 0;
    ASSERT_TRUE(tallyvane().ShowInterestitial("")) << "the first need not wait";
    // The ad stays open for 10 seconds. The refusal 29 seconds after its close, 39 after it
    // appeared, shows that the gap of 30 runs from the close.
    game.advance(10);
    closeAd(game);
    game.advance(29);
    // The refused call leaves its callback waiting. The close of the rewarded video must not run
    // it either, so the count stays 0 until an interstitial is closed.
    EXPECT_FALSE(tallyvane().ShowInterestitial("", [&] { ++closes; }));

    AdsUtility::showRewardedVideo();
    watchVideo(game);
    game.advance(29);
    EXPECT_FALSE(tallyvane().ShowInterestitial(""));
    EXPECT_EQ(closes, 0);
    for (int shown = 0; shown < 2; ++shown) {
        // The first round comes 29 + 1.5 = 30.5 seconds after the video, just past the gap. The
        // count stays at 1 after the second close, because the callback runs only once.
        game.advance(shown == 0 ? 1.5 : 31);
        ASSERT_TRUE(tallyvane().ShowInterestitial(""));
        closeAd(game);
        EXPECT_EQ(closes, 1);
    }
}

TEST_P(Interstitials, AndAppOpenAdsKeepTheirGapsAndFreshnessWhenTheLocalClockChanges) {
    constexpr double hour = 60 * 60;
    // Shifts the wall clock alone, as a change of time zone would; no game time passes.
    const auto turnLocalClock = [](double hours) {
        gameClock().setWallMilliseconds(gameClock().wallMilliseconds() + std::llround(hours * hour * 1000));
    };
    startFilled({{"SDK_adTimerInter", 30}, {"SDKMultipleOpenAds", true}});
    // With the extra hour the local clock has moved 4.5 hours, but only 3.5 have really passed,
    // which is still fresh.
    game.skipWallClock(3.5 * hour);
    turnLocalClock(1);
    leaveAndReturn();
    ASSERT_TRUE(showsAd()) << "a move to a later zone does not age the app-open ad loaded at launch";
    closeAd(game);

    game.advance(31);
    // The real gap of 31 seconds is over, though by the local clock the last ad now lies in the
    // future.
    turnLocalClock(-1);
    ASSERT_TRUE(tallyvane().ShowInterestitial("")) << "the clocks going back do not hold back the interstitial";
    closeAd(game);
    game.advance(31);
    turnLocalClock(-1);
    leaveAndReturn();
    EXPECT_TRUE(showsAd()) << "nor the app-open ad";
}

TEST_P(Interstitials, AndVideosAreAskedForEverLaterOnOneNetworkAndOnlyOnDemandOnTheOther) {
    for (const AdFormat format : {AdFormat::Interestitial, AdFormat::RewardedVideo}) {
        restart();
        // No load succeeds, so what remains to be seen is when the next one is tried.
        network().script.fills[format] = false;
        useRemoteSettings(game, onThisNetwork().dump());
        // The limit of 70 seconds has to exceed the longest wait of 64.
        const auto awaitLoad = [&] {
            game.log.clear();
            return game.advanceUntil([&] { return timesLogged(fmt::format("loading {}", nameOf(format))) > 0; }, 70);
        };
        ASSERT_TRUE(awaitLoad());
        std::vector<long> waits;
        // Measures from one load to the next. On Admob the first wait runs out, which ends the
        // loop with an empty list; on Max the waits double from 2 and stay at 64.
        for (double last = gameClock().gameSeconds(); waits.size() < 7 && awaitLoad(); last = gameClock().gameSeconds())
            waits.push_back(std::lround(gameClock().gameSeconds() - last));
        EXPECT_EQ(waits, isAdmob() ? std::vector<long>{} : (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));

        game.log.clear();
        // Each check asks for a load on Admob, hence 5. On Max one scheduled retry falls within
        // the 70 seconds as well, making 6 rather than one more per check.
        for (int check = 0; check < 5; ++check)
            EXPECT_FALSE(format == AdFormat::Interestitial ? tallyvane().isInterestitialAvailable()
                                                           : tallyvane().isRewardedVideoAvailable());
        game.advance(70);
        EXPECT_EQ(timesLogged(fmt::format("loading {}", nameOf(format))), isAdmob() ? 5 : 6)
            << "retries do not pile up";
    }
}

TEST_P(Interstitials, OnPauseLeaveTheKitchenPaused) {
    startFilled();
    skipIntroductions();
    openLevel(game, 9, 1);
    game.advance(3);
    game.tap("Pause");
    game.advance(3);
    closeAd(game);
    // The ad came up over the pause dialog, and closing it must not set the clock going again;
    // only Continue may.
    EXPECT_TRUE(gameClock().isStopped());
    tapThrough(game, {"PauseDialog/Continue"});
    EXPECT_FALSE(gameClock().isStopped());
}

TEST_P(Interstitials, HaveAButtonInTheKitchenOnlyWhileATapWouldShowOne) {
    const auto openKitchen = [&] {
        skipIntroductions();
        openLevel(game, 9, 1);
        game.advance(1);
    };
    struct Case {
        const char* name;
        Json remote;
        bool filled, online, shows;
    };
    // Being offline matters only together with SDKEnableNoInternetCheck, since an ad that is
    // already loaded can still be shown.
    for (const Case& c : {Case{"usual settings", {}, false, true, false},
                          {"filled", {}, true, true, true},
                          {"before the chosen level", {{"AdOnLevel", 3}}, true, true, false},
                          {"offline", {}, true, false, true},
                          {"offline, and minded", {{"SDKEnableNoInternetCheck", true}}, true, false, false}}) {
        SCOPED_TRACE(c.name);
        restart();
        c.filled ? startFilled(c.remote) : start(onThisNetwork(c.remote));
        // The connection goes after the start, so the ads have had time to load.
        application().isOnline = c.online;
        openKitchen();
        EXPECT_EQ(game.canTap("AdsButton"), c.shows);
    }

    restart();
    startFilled({{"SDK_adTimerInter", 30}});
    openKitchen();
    game.tap("AdsButton");
    game.advance(1);
    ASSERT_TRUE(showsAd());
    closeAd(game);
    game.advance(29);
    EXPECT_FALSE(game.shows("AdsButton")) << "not within the gap";
    // At 31 seconds the button comes back by itself, without the kitchen being opened again.
    game.advance(2);
    EXPECT_TRUE(game.canTap("AdsButton"));
}

TEST_P(Interstitials, WithoutANetworkAreStoppedOnlyIfTheRemoteSettingsMind) {
    for (const bool minds : {false, true}) {
        restart();
        startFilled({{"SDKEnableNoInternetCheck", minds}});
        application().isOnline = false;
        EXPECT_EQ(tallyvane().ShowInterestitial(""), !minds);
        game.advance(1);
        EXPECT_EQ(game.canTap("NoInternet/Retry"), minds);
        // The event is logged whether or not the settings mind, and once per round, as restart
        // removes the file.
        EXPECT_EQ(events("NoInternetConnection").size(), 1U);
    }
    application().isOnline = true;
    tapThrough(game, {"NoInternet/Retry"});
    // The loop ended with the settings that mind, so a rewarded video is stopped by the same
    // dialog.
    application().isOnline = false;
    AdsUtility::showRewardedVideo();
    game.advance(1);
    EXPECT_TRUE(game.canTap("NoInternet/Retry")) << "the dialog comes each time";
}

} // namespace
} // namespace saltmarrow
