/*
 * Checks how the services come up and what they do straight afterwards: the order in which
 * networks start and load, reaching the menu despite failures, passing on consent, obeying remote
 * switches, and prompting for ratings and updates. Stored values outlive restart(), which is how
 * one run's answers or counts reach the next. Scripts for the local platform services are set
 * after restart() and before the launch, so that they apply to the run about to begin. Most tests
 * loop over cases in this way and compare complete lists of calls or outcomes.
 */
#include "platform/AppStore.h"
#include "platform/ConsentFramework.h"
#include "platform/LocalRemoteConfig.h"
#include "services/AdsFixture.h"
#include "services/FirebaseManager.h"

namespace saltmarrow {
namespace {

// Gives direct access to the script of the service that is now in the scenes. The object must
// already exist, since the result of find is dereferenced unchecked, so call this after restart()
// and use the reference at once.
template <class Local>
auto& scriptOf() {
    return scenes().find<Local>()->script;
}

using StartUp = AdsFixture;

TEST_F(StartUp, StartsTheChosenNetworkFirstAndTheOtherOnlyIfAFormatNeedsIt) {
    // Each case pairs the switches turned on with the full list of calls in order, so a needless
    // start fails as well: in the last case no Max line may appear. Admob comes first in just the
    // two cases with SDKisOpenAdsAdmob, even though SDKEnableOpenAds is off throughout.
    const std::vector<std::pair<Lines, Lines>> cases{
        {{}, {"Max: starting", "Max: loading Interestitial", "Max: loading RewardedVideo"}},
        {{"SDKisBannerAdmob"},
         {"Max: starting", "Max: loading Interestitial", "Max: loading RewardedVideo", "Admob: starting"}},
        {{"SDKareRewardedAdmob", "isRVInterAdmob"},
         {"Max: starting", "Max: loading Interestitial", "Admob: starting", "Admob: loading RewardedVideo",
          "Admob: loading RewardedInterestitial"}},
        {{"SDKisOpenAdsAdmob", "SDKareIntertitialsAdmob"},
         {"Admob: starting", "Admob: loading Interestitial", "Max: starting", "Max: loading RewardedVideo"}},
        {{"SDKisOpenAdsAdmob", "SDKareIntertitialsAdmob", "SDKareRewardedAdmob"},
         {"Admob: starting", "Admob: loading Interestitial", "Admob: loading RewardedVideo"}},
    };
    for (const auto& [switchedOn, calls] : cases) {
        Json remote{{"SDKEnableOpenAds", false}};
        for (const std::string& key : switchedOn) remote[key] = true;
        restart();
        start(remote);
        EXPECT_EQ(networkCalls(), calls) << remote;
    }
}

TEST_F(StartUp, NoFailureKeepsThePlayerOnTheSplashScene) {
    struct Case {
        const char* name;
        // Runs between restart() and launch(), so the trouble is in place before start-up begins.
        std::function<void()> arrange;
        // Whether a video can be had in spite of the trouble. It decides if the request at the end
        // must pay or fail.
        bool hasVideos;
    };
    // Errors while asking for consent leave videos available, but a refusal takes them away.
    // Unreadable or mistyped settings do no harm either, whereas switching remote settings off
    // leaves no videos. For the analytics case a directory is put where the file belongs, so it
    // cannot be opened for writing.
    const std::vector<Case> cases{
        {"nothing", [] {}, true},
        {"consent update",
         [] {
             scriptOf<LocalConsentFramework>() = {"timeout", {}, false};
         },
         true},
        {"consent form",
         [] {
             scriptOf<LocalConsentFramework>() = {{}, "no form", false};
         },
         true},
        {"consent refused", [] { scriptOf<LocalConsentFramework>().allowsAds = false; }, false},
        {"dependencies", [] { scriptOf<LocalRemoteConfig>().dependencies = "missing"; }, true},
        {"activation", [] { scriptOf<LocalRemoteConfig>().activation = "broken"; }, false},
        {"silent network", [] { houseAds(Network::Max).script.neverStarts = true; }, false},
        {"offline", [] { application().isOnline = false; }, true},
        {"settings file", [] { ASSERT_TRUE(writeFile(application().dataFolder / "services.json", "{\"ads\": [")); },
         true},
        {"settings types",
         [] {
             // Valid JSON with the wrong types: a number for a fill switch, and an array where the
             // last case has an object.
             ASSERT_TRUE(writeFile(application().dataFolder / "services.json",
                                   R"({"ads":{"fill":{"RewardedVideo":0}},"remoteSettings":[]})"));
         },
         true},
        {"analytics file", [] { std::filesystem::create_directory(LocalAnalytics::file()); }, true},
        {"remote settings off",
         [] {
             ASSERT_TRUE(
                 writeFile(application().dataFolder / "services.json", R"({"remoteSettings":{"enabled":false}})"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.arrange();
        game.launch();
        ASSERT_TRUE(game.advanceUntilScene(menuSceneName, 3));
        game.advance(1);
        EXPECT_FALSE(showsAd() || game.shows("Banner") || application().quitRequested) << "nothing shows unasked";
        // The first check asks for a video; a network that was never started must not serve that one either.
        tallyvane().isRewardedVideoAvailable();
        game.advance(1);
        EXPECT_EQ(tallyvane().isRewardedVideoAvailable(), c.hasVideos);
        Lines outcomes;
        tallyvane().showRewardedVideoAds(
            "", [&] { outcomes.emplace_back("paid"); }, [&] { outcomes.emplace_back("failed"); });
        // Without a video there is nothing to watch, and the failure callback must then run by
        // itself, exactly once.
        if (c.hasVideos) watchVideo(game);
        game.advance(1);
        EXPECT_EQ(outcomes, Lines{c.hasVideos ? "paid" : "failed"});
    }
    // The store keeps its number through every restart, so it has grown over all twelve runs: 12 -
    // 1 = 11.
    EXPECT_EQ(store().getInt("SDKsessionNumber"), std::ssize(cases) - 1) << "a run without consent is not counted";
}

TEST_F(StartUp, TheTitlePictureOutlastsTheSplashSceneHoweverSoonThatEnds) {
    game.launch();
    // Twenty steps of a tenth make two seconds. The logo is checked at each step, and by the end
    // the menu is already the current scene, so the picture must stay up across the change of
    // scene.
    for (int tenth = 1; tenth <= 20; ++tenth) {
        game.advance(0.1);
        ASSERT_TRUE(game.shows("Splash/Logo")) << tenth;
    }
    EXPECT_EQ(scenes().currentName(), menuSceneName);
}

TEST_F(StartUp, TellsTheNetworkTheRealAnswerAndKeepsTheKeyOutOfTheLog) {
    // Looks the network up afresh on each call, so it can be used on both sides of a restart.
    const auto consent = [] { return houseAds(Network::Max).setup.hasUserConsent; };
    ASSERT_TRUE(writeFile(application().dataFolder / "services.json", R"({"ads": {"Max": {"key": "s3cret"}}})"));
    store().setInt("isLanguageSelected", 1);
    for (const bool accepts : {false, true}) {
        // The saved answer would otherwise survive the restart, and the second round would never
        // see the dialog.
        store().deleteKey("ConsentValue");
        restart();
        game.launch();
        game.advance(10);
        EXPECT_EQ(consent(), false) << "before any answer";
        game.tap(accepts ? "ConsentDialog/Accept" : "ConsentDialog/Decline");
        EXPECT_EQ(consent(), accepts);
        // No dialog is answered in this run, so the value can only come from the stored answer.
        restart();
        game.advance(1);
        EXPECT_EQ(consent(), accepts);
    }
    // The key has to arrive in the network's setup, which shows that the zero log count below is
    // not just due to an unread file.
    EXPECT_EQ(houseAds(Network::Max).setup.key, "s3cret");
    EXPECT_EQ(timesLogged("s3cret"), 0);
}

TEST_F(StartUp, TellsTheRealAnswerAlsoWhenTheOtherNetworkStartsFirst) {
    for (const bool accepts : {false, true}) {
        // A stored 2 stands for acceptance and 1 for refusal.
        store().setInt("ConsentValue", accepts ? 2 : 1);
        restart();
        start({{"SDKisOpenAdsAdmob", true}});
        EXPECT_EQ(houseAds(Network::Max).setup.hasUserConsent, accepts);
    }
}

TEST_F(StartUp, RemoteSwitchesSilenceTheLogsAndChooseTestUnits) {
    start({{"SDKEnableLogs", false},
           {"SDKEnableFirebaseLogs", false},
           {"SDKTestMode", true},
           {"SDKareRewardedAdmob", true}});
    // The notice that logs are off is itself logged once. The log is then cleared, so the next
    // count covers only what logEvent adds.
    EXPECT_EQ(timesLogged("Tallyvane: All Logs are Disabled"), 1);
    game.log.clear();
    Tallyvane::logEvent("Hello");
    EXPECT_EQ(timesLogged("Tallyvane"), 0);
    // SDKEnableFirebaseLogs stops only the first analytics service; the second still receives the
    // event.
    EXPECT_EQ(events("Hello").size(), 0U);
    EXPECT_EQ(events("Hello", "SecondAnalytics").size(), 1U);
    // Test mode changes the unit on Admob, while the other network keeps its configured one.
    EXPECT_EQ(houseAds(Network::Admob).requests.at(AdFormat::RewardedVideo).unitId, "test-video");
    EXPECT_EQ(houseAds(Network::Max).requests.at(AdFormat::Interestitial).unitId, "house-b-interstitial");
}

TEST_F(StartUp, TheAnalyticsFileKeepsItsNewestEventsWithinItsLimit) {
    start();
    // The names alone come to 400 x 1000 = 400,000 characters, written to push the file against
    // its limit.
    for (int i = 0; i < 400; ++i)
        tallyvane().firebase->logEventWithIntValueParameter("Long", std::string(1000, 'x'), i);
    EXPECT_LE(std::filesystem::file_size(LocalAnalytics::file()), LocalAnalytics::sizeLimit);
    const std::vector<Json> kept = events("Long");
    // Trimming must leave a good part of the history, not just the latest event. The last number,
    // 399, shows that the newest end is the one kept.
    ASSERT_GT(kept.size(), 100U);
    EXPECT_EQ(kept.back()[0][1], 399);
}

using StorePrompts = AdsFixture;

TEST_F(StorePrompts, ARatingIsAskedForAtTheChosenLevelUntilGivenAndOnlyAGoodOneReachesTheStore) {
    // Starts a new run with the review level at 3. The prompt is due with two levels won, when the
    // third is next, and not with one.
    const auto isAskedAfter = [&](int levelsWon) {
        restart();
        useRemoteSettings(game, R"({"SDKEnableInAppReview": true, "UserReviewLevelNo": 3})");
        game.advance(1);
        openMapAfter(game, levelsWon);
        return game.canTap("RateUsDialog/Done");
    };
    EXPECT_FALSE(isAskedAfter(1));
    // Zero stands for leaving without a rating, 3 for a bad rating and 4 for a good one.
    for (const int stars : {0, 3, 4}) {
        store().deleteKey("userhasreviewed");
        ASSERT_TRUE(isAskedAfter(2));
        // Five stars are tapped first and then fewer, so the choice must be able to go down and
        // empty the fifth star again.
        if (stars > 0) tapThrough(game, {"Star 5", fmt::format("Star {}", stars)});
        EXPECT_FALSE(game.shows("Star 5/Filled"));
        EXPECT_EQ(game.textOf("RateUsDialog/Done"), stars > 0 ? "Submit" : "Not Now");
        tapThrough(game, {"RateUsDialog/Done"});
        EXPECT_EQ(events("BadRatingGiven").size(), stars == 3);
        EXPECT_EQ(events("inAppReviewDialogShown").size(), stars == 4);
        // Any rating, good or bad, ends the asking; "Not Now" leaves it open for the next run.
        EXPECT_EQ(isAskedAfter(2), stars == 0);
    }
}

TEST_F(StorePrompts, AnUpdateRunsOnlyWhenAskedForAndPausesAppOpenAds) {
    // The failing check is tried only with the forced update, as nothing is checked for without
    // it. The counts below are compared with a bool: 1 if the update ran, otherwise 0.
    for (const auto& [isForced, checkFails] : {std::pair{false, false}, {true, true}, {true, false}}) {
        restart();
        if (checkFails) scriptOf<LocalAppStore>().checkForUpdate = "ErrorUnknown";
        start({{"SDKEnableForceUpdate", isForced}});
        EXPECT_EQ(timesLogged("App Update Finished."), isForced && !checkFails);
        EXPECT_EQ(tallyvane().isOpenAdsPaused(), isForced && !checkFails);
        // The pause outlasts the update itself but must be over within these 15 seconds.
        game.advance(15);
        EXPECT_FALSE(tallyvane().isOpenAdsPaused());
    }
}

TEST_F(StorePrompts, LinksOpenOnlyAddressesThatTheSettingsGive) {
    for (const char* settings :
         {"{}", R"({"addresses": {"store": "https://store.example", "support": "help@example.org"}})"}) {
        restart();
        // No start() follows: the links work from the settings file alone, without the services
        // running.
        ASSERT_TRUE(writeFile(application().dataFolder / "services.json", settings));
        AdsUtility::openRateApp();
        AdsUtility::sendFeedbackEmail();
        EXPECT_EQ(application().openedUrls.empty(), settings == std::string("{}"));
    }
    // The settings give only the base address and the mailbox. The path with the package id, and
    // the percent-encoded subject and body, are added by the code.
    EXPECT_EQ(application().openedUrls,
              (Lines{"https://store.example/store/apps/details?id=games.saltmarrow",
                     "mailto:help@example.org?subject=Issues%20With%3A%20Saltmarrow%20Platform%3A%20Linux"
                     "&body=Please%20Type%20Your%20Feedback%20Below"}));
}

} // namespace
} // namespace saltmarrow
