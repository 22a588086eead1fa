/*
 * Covers app-open ads, which greet a launch or a return to the game, and banners, which share the
 * screen with it, on both networks. The app-open tests depend on timing: how long a load takes,
 * how long ago the last greeting was and how old the held ad is. The banner tests deal with
 * requests that overlap with loading, starting or hiding, and with the room a banner takes. Both
 * read the views from the scene, and where behaviour differs between the networks the expected
 * value is chosen by isAdmob.
 */
#include "services/AdsFixture.h"

namespace saltmarrow {
namespace {

using OpenAdsTest = OnEachNetwork;
using BannersTest = OnEachNetwork;
INSTANTIATE_TEST_SUITE_P(, OpenAdsTest, bothNetworks, testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, BannersTest, bothNetworks, testing::PrintToStringParamName());

TEST_P(OpenAdsTest, GreetALaunchOnlyIfAllowedAndInTime) {
    struct Case {
        Json remote;
        double secondsToLoad;
        bool shows;
    };
    // The order matters: the first two cases have the same settings and differ only in being the
    // first and the second launch. In the last two, a load of 0.8 seconds is too late for a wait
    // of 0 and in time for one of 7.
    for (const Case& c : {Case{{{"SDKSessionNumberToShowOpenAdFrom", 2}}, 0, false},
                          {{{"SDKSessionNumberToShowOpenAdFrom", 2}}, 0, true},
                          {{{"SDKEnableOpenAds", false}}, 0, false},
                          {{{"SDKmaxWaitToShowOpenAd", 0}}, 0.8, false},
                          {{{"SDKmaxWaitToShowOpenAd", 7}}, 0.8, true}}) {
        SCOPED_TRACE(c.remote.dump());
        restart();
        fillEveryFormat();
        network().script.secondsToLoad = c.secondsToLoad;
        useRemoteSettings(game, onThisNetwork(c.remote).dump());
        game.launch();
        game.advance(4);
        ASSERT_EQ(showsAd(), c.shows);
        if (c.shows) closeAd(game);
        // Holds with or without an ad: the launch ends in the menu, with no backdrop left and the
        // clock running.
        EXPECT_EQ(scenes().currentName(), menuSceneName);
        EXPECT_FALSE(game.shows("OpenAdBG"));
        EXPECT_FALSE(gameClock().isStopped());
    }
}

TEST_P(OpenAdsTest, GreetAReturnAfterThirtySecondsWhileFreshAndNotPaused) {
    startFilled({{"SDKMultipleOpenAds", true}});
    game.advance(27);
    leaveAndReturn();
    EXPECT_FALSE(showsAd());
    game.advance(3);
    leaveAndReturn();
    ASSERT_TRUE(showsAd());
    EXPECT_EQ(events("AdImpression").at(0)[0][1], "OnResume");
    closeAd(game);

    AdsUtility::showBanner();
    // Longer than the pause, so only the click on the banner can be what holds back the next ad.
    game.advance(40);
    game.tap("Banner");
    game.advance(10);
    leaveAndReturn();
    game.advance(10);
    leaveAndReturn();
    EXPECT_FALSE(showsAd()) << "the return from a clicked banner begins the pause anew";

    game.advance(5);
    // Only the wall clock moves on, which both ends the pause and makes the held ad too old.
    game.skipWallClock(4 * 60 * 60);
    leaveAndReturn();
    EXPECT_FALSE(showsAd()) << "the held one is stale";
    // The refused return had half a second in which a new ad could load, so this one finds it
    // ready.
    leaveAndReturn();
    EXPECT_TRUE(showsAd());
}

TEST_P(OpenAdsTest, PutBothBannersAwayAndBringThemBack) {
    startFilled({{"SDKMultipleOpenAds", true}});
    tallyvane().ShowBanner("", {.place = AdPlace::Bottom, .adaptive = true});
    tallyvane().showBigBanner("", AdPlace::TopRight);
    // Gets past the thirty seconds, so that the return below may show an ad.
    game.advance(31);
    // Lists only views that exist, so an empty list means that both banners are away.
    const auto areas = [&] {
        std::vector<std::pair<Vec2, Vec2>> found;
        for (const char* name : {"Banner", "MedRect"})
            if (const Node* view = game.find(name)) found.emplace_back(view->position, view->localTapArea().size());
        return found;
    };
    const auto before = areas();
    ASSERT_EQ(before.size(), 2U);

    // An ad that fails to show must take its backdrop down, and must not start the pause: the next
    // return, half a second later, shows one.
    network().script.failsToShow = true;
    leaveAndReturn();
    EXPECT_FALSE(game.shows("OpenAdBG"));
    network().script.failsToShow = false;
    leaveAndReturn();
    EXPECT_TRUE(showsAd() && areas().empty());
    closeAd(game);
    EXPECT_TRUE(areas() == before);
}

TEST_P(BannersTest, ThatAreHiddenWhileLoadingNeverStay) {
    startFilled();
    AdsUtility::showBanner();
    AdsUtility::showBanner();
    AdsUtility::hideBanner();
    game.advance(1);
    EXPECT_FALSE(game.shows("Banner"));
    // On Max both requests still log an impression although nothing stays on screen; on Admob
    // neither does.
    EXPECT_EQ(events("AdImpression").size(), isAdmob() ? 0U : 2U);
    AdsUtility::showBanner();
    game.advance(1);
    EXPECT_TRUE(game.shows("Banner"));
}

TEST_P(BannersTest, LeaveTheMapsCountersWithinReach) {
    fillEveryFormat();
    useRemoteSettings(game, onThisNetwork().dump());
    game.advance(1);
    openMapAfter(game, 2);
    ASSERT_TRUE(game.shows("AdViews/Banner"));
    for (const char* counter : {"Wallet/Coins", "Wallet/Gems", "Wallet/Energy"})
        EXPECT_TRUE(game.canTap(counter)) << counter;
    AdsUtility::hideBanner();
    // With the banner gone the wallet must stand at its normal height.
    EXPECT_EQ(game.find("Wallet")->position.y, 0);
}

TEST_P(BannersTest, AreAdaptiveOrCollapsibleOnlyIfCallerAndSettingsAgree) {
    struct Case {
        bool remote, caller;
        AdPlace place;
        const char* collapsible;
    };
    // Collapsing also needs an edge: Top gives "top", BottomLeft gives "bottom", and Centre gives
    // nothing even when both sides agree.
    for (const Case& c : {Case{true, true, AdPlace::Top, "top"},
                          {true, true, AdPlace::BottomLeft, "bottom"},
                          {true, true, AdPlace::Centre, ""},
                          {true, false, AdPlace::Top, ""},
                          {false, true, AdPlace::Top, ""}}) {
        restart();
        startFilled({{"SDKisBannerAdaptive", c.remote}, {"isBannerCollapseable", c.remote}});
        tallyvane().ShowBanner("", {.place = c.place, .collapsible = c.caller, .adaptive = c.caller});
        game.advance(0.2);
        ASSERT_TRUE(game.shows("Banner"));
        // An adaptive banner is recognised by being as wide as the canvas.
        EXPECT_EQ(game.find("Banner")->localTapArea().width() == canvasSize.x, c.remote && c.caller);
        EXPECT_EQ(network().requests.at(AdFormat::Banner).extras["collapsible"], isAdmob() ? c.collapsible : "");
    }
}

TEST_P(BannersTest, MayBeAskedForEarlyThoughAFullScreenAdMayNot) {
    fillEveryFormat();
    // The settings are there but the layer is not started. On Admob the banner shows at once; on
    // Max it is remembered until initialize.
    useRemoteSettings(game, onThisNetwork().dump());
    game.advance(1);
    AdsUtility::showBanner();
    game.advance(1);
    EXPECT_EQ(game.shows("Banner"), isAdmob());
    EXPECT_FALSE(application().quitRequested);
    AdsUtility::showRewardedVideo();
    // A rewarded video asked for this early makes the application ask to quit, which the banner
    // did not.
    EXPECT_TRUE(application().quitRequested);

    AdsManagerWrapper::initialize();
    game.advance(1);
    EXPECT_TRUE(game.shows("Banner"));
}

} // namespace
} // namespace saltmarrow
