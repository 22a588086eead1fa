/*
 * Plays rewarded ads through the simulated game and checks who is paid, how often, and what is
 * reported about it. The RewardedVideos tests run on both networks, while the rewarded
 * interstitial test runs once on the plain ads fixture. A test scripts the network or its
 * settings, starts the services, asks for an ad, then watches or closes it while time is advanced
 * by hand. The callbacks append to a list of outcomes, so a missing, doubled or misdirected reward
 * shows up as a different list.
 */
#include "core/data/ItemsEconomy.h"
#include "services/AdsFixture.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {
namespace {

class RewardedVideos : public OnEachNetwork {
protected:
    // The reward callback keeps its own copy of the name because it can run long after this call
    // has returned. Failures all append the same "none", so only rewards tell one video from
    // another.
    void ask(std::string name) {
        tallyvane().showRewardedVideoAds(
            "", [=, this] { outcomes.push_back(name); }, [this] { outcomes.push_back("none"); });
    }

    Lines outcomes;
};
INSTANTIATE_TEST_SUITE_P(, RewardedVideos, bothNetworks, testing::PrintToStringParamName());

TEST_P(RewardedVideos, EachButtonOfTheMenuPaysOnceForAWatchedVideoAndNotForAClosedOne) {
    struct Case {
        // Names to tap in turn from the map until the "Watch" button can be tapped.
        std::vector<std::string_view> way;
        // A reference to the shared balance, so get() reads the live amount before and after the
        // video.
        const Balance& balance;
        int amount;
        const char* event;
    };
    const Balance &coins = ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME,
                  &energy = ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME;
    const std::vector<Case> cases{
        {{"FreeCoins"}, coins, 100, "RewardedVideo_Coins"},
        {{"FreeGems"}, ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME, 4, "RewardedVideo_GEMS"},
        {{"Buffet", "Table 1"}, ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME, 1, "RewardedVideo_Ticket"},
        {{"Wallet/Energy"}, energy, 3, "Fill_ENERGY_Reward"},
        {{"Home", "FreeCoins"}, coins, 100, "RewardedVideo_Home_Coins"},
    };
    useRemoteSettings(game, onThisNetwork().dump());
    store().setInt(GameConstants::firstTimeGiveAssets, 1);
    energy.add(2);
    Lines designEvents;
    FbAnalytics::service() = [&](const DesignEvent& event) { designEvents.push_back(event.name); };

    for (const Case& c : cases) {
        // The closed run must come first. designEvents is not cleared between runs, so the count
        // has to be 0 after closing and exactly 1 after watching; in the other order the closed
        // run would find the 1 left behind.
        for (const bool watches : {false, true}) {
            SCOPED_TRACE(c.event);
            openMapAfter(game, 8);
            for (const std::string_view name : c.way) tapThrough(game, {name});
            // Read only after the menu has been opened, so that anything gained on the way there
            // is not taken for the reward.
            const int before = c.balance.get();
            tapThrough(game, {"Watch"});
            watches ? watchVideo(game) : closeAd(game);
            game.advance(10);
            EXPECT_EQ(c.balance.get() - before, watches ? c.amount : 0);
            EXPECT_EQ(std::ranges::count(designEvents, c.event), watches);
        }
    }

    // The table ends with a coins case, so a leftover tag would pay another 100 coins here.
    const int before = coins.get();
    AdsUtility::showRewardedVideo();
    watchVideo(game);
    EXPECT_EQ(coins.get(), before) << "a video without a tag does not collect the last one's reward";
}

TEST_P(RewardedVideos, CountDownWhileTheGameItsSoundAndItsBackKeyWait) {
    useRemoteSettings(game, onThisNetwork().dump());
    openMapAfter(game, 2);
    ask("reward");
    game.advance(0.5);
    // Taken half a second in, with the ad already up. Finding the same value four seconds later
    // shows that game time stands still while the countdown runs on.
    const double heldAt = gameClock().gameSeconds();
    EXPECT_EQ(game.textOf("Countdown"), "Your reward in 5...");
    game.advance(4);
    // Now 4.5 seconds have passed. The texts fit a five-second countdown rounded up: 4.5 seconds
    // left reads as 5, and 0.5 left reads as 1.
    EXPECT_EQ(game.textOf("Countdown"), "Your reward in 1...");
    EXPECT_EQ(gameClock().gameSeconds(), heldAt);
    EXPECT_TRUE(audio().isHeld());
    EXPECT_FALSE(game.canTap("Settings"));

    // Pressed before the countdown has run out. Afterwards the ad is gone, the key has not opened
    // ExitDialog as well, and neither the reward nor the failure callback has run.
    game.back();
    game.advance(2);
    EXPECT_FALSE(showsAd() || game.shows("ExitDialog") || audio().isHeld());
    EXPECT_FALSE(gameClock().isStopped());
    EXPECT_EQ(outcomes, Lines{});
}

TEST_P(RewardedVideos, ALateRewardGoesToItsOwnVideoAndToNoOther) {
    startFilled();
    network().script.rewardSecondsAfterClose = 2;
    ask("first");
    watchVideo(game);
    EXPECT_EQ(outcomes, Lines{});
    // Asked while the first reward is still pending. That reward arrives two seconds later, with
    // the second video on screen, and must still reach the first callback. The second is closed
    // after three seconds, too early to earn anything.
    ask("second");
    game.advance(3);
    closeAd(game);
    game.advance(5);
    EXPECT_EQ(outcomes, Lines{"first"});
}

TEST_P(RewardedVideos, NoFillAndAFailedShowGrantNothingAndTheNextTryWorks) {
    // Refuses video loads only while the services start. The clear() below lifts the refusal, so
    // later requests can be filled.
    network().script.fills[AdFormat::RewardedVideo] = false;
    startFilled();
    network().script.fills.clear();
    ask("unfilled");
    game.advance(0.5);

    network().script.failsToShow = true;
    ask("failed");
    game.advance(16);
    // A failed show must also lift the pause on app open ads, or they would stay blocked with no
    // ad on screen.
    EXPECT_FALSE(showsAd() || tallyvane().isOpenAdsPaused());

    network().script.failsToShow = false;
    ask("watched");
    watchVideo(game);
    // Two asks go wrong but only one "none" is recorded, so one of them ends without telling its
    // caller.
    EXPECT_EQ(outcomes, (Lines{"none", "watched"}));
}

TEST_P(RewardedVideos, AreReportedWithTenParameters) {
    // Millionths of the currency unit: 12,500 / 1,000,000 gives the 0.0125 expected below.
    network().script.micros = 12'500;
    startFilled();
    tallyvane().showRewardedVideoAds("Shop", {});
    watchVideo(game);

    // Builds the expected parameters as an array of pairs, because LevelNo occurs twice and the
    // order counts; an object would lose both. The revenue is dumped as JSON, so it can be a bare
    // number or a quoted "N.A".
    const auto event = [](const char* place, const char* source, const char* unit, const char* currency,
                          const Json& revenue) {
        return Json::parse(fmt::format(
            R"([["Placeholder","{}"],["LevelNo",-1],["AdSource","{}"],["AdPlatform","{}"],["AdUnitName","{}"],
                ["Currency","{}"],["Revenue",{}],["LevelNo",-1],["LevelType","Default"],["AdFormat","RewardedVideo"]])",
            place, source, nameOf(GetParam()), unit, currency, revenue.dump()));
    };
    const Json maxShowing = event("Shop", "Saltmarrow", "house-b-video", "USD", 0.0125);
    EXPECT_EQ(events("AdRequest").back(),
              isAdmob() ? event("", "N.A", "N.A", "N.A", "N.A") : event("N.A", "N.A", "N.A", "USD", "N.A"));
    EXPECT_THAT(events("AdImpression"),
                testing::ElementsAre(isAdmob() ? event("Shop", "N.A", "N.A", "N.A", "N.A") : maxShowing));
    // 0.0125F widened to double is not equal to 0.0125, so the Admob figure has to be written with
    // float precision to match.
    EXPECT_THAT(events("AdPaid"),
                testing::ElementsAre(isAdmob() ? event("Shop", "N.A", "N.A", "USD", double{0.0125F}) : maxShowing));
    const Json revenue =
        Json::parse(R"([["ad_platform","AppLovin"],["ad_source","Saltmarrow"],["ad_unit_name","house-b-video"],
                                         ["ad_format","RewardedVideo"],["value",0.0125],["currency","USD"]])");
    // An empty list for Admob, and a list of one for the other network.
    EXPECT_EQ(events("ad_impression"), std::vector<Json>(isAdmob() ? 0 : 1, revenue));
    EXPECT_EQ(events("Ad", "SecondAnalytics").at(0)[2][1], isAdmob() ? "DefaultAdmobRVID" : "house-b-video");
    EXPECT_EQ(events("D0_RV_Imp").size(), 1U);

    restart();
    startFilled();
    ask("reward");
    watchVideo(game);
    // One again rather than two: after restart() the events are counted afresh, which gives the
    // zero below its meaning.
    EXPECT_EQ(events("AdPaid").size(), 1U);
    EXPECT_EQ(events("D0_RV_Imp").size(), 0U) << "only the first session counts";
}

using RewardedInterstitials = AdsFixture;

TEST_F(RewardedInterstitials, FailOnEveryEndWithoutARewardAndReloadEverLater) {
    Lines outcomes;
    const auto ask = [&] {
        tallyvane().showRVInter(
            "", [&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("failed"); });
    };
    // Measures the wait on the game clock and rounds it to whole seconds, so the length of a frame
    // does not matter.
    const auto secondsUntilReady = [&] {
        const double from = gameClock().gameSeconds();
        game.advanceUntil([] { return tallyvane().isRewardedInterestitialAvailble(); });
        return std::lround(gameClock().gameSeconds() - from);
    };
    start({{"isRVInterAdmob", true}});
    ask();
    watchVideo(game);
    EXPECT_EQ(secondsUntilReady(), 2);
    ask();
    game.advance(1);
    closeAd(game);
    // The wait has doubled from 2 to 4 seconds, although the first ad was watched to its end; a
    // completed ad does not bring it back down.
    EXPECT_EQ(secondsUntilReady(), 4);
    houseAds(Network::Admob).script.failsToShow = true;
    ask();
    game.advance(1);
    EXPECT_EQ(outcomes, (Lines{"reward", "failed", "failed"}));

    // Assigning the whole script also puts failsToShow back to its default.
    houseAds(Network::Admob).script = {.rewardSecondsAfterClose = 2};
    game.advanceUntil([] { return tallyvane().isRewardedInterestitialAvailble(); }, 70);
    outcomes.clear();
    ask();
    watchVideo(game);
    game.advance(5);
    EXPECT_EQ(outcomes, Lines{"failed"}) << "a reward after the close is too late, and the failure stands alone";

    restart();
    // Started without isRVInterAdmob this time, so the same request is served by an ordinary
    // rewarded video.
    start();
    ask();
    EXPECT_TRUE(game.shows("RewardedVideo")) << "a video stands in";
}

} // namespace
} // namespace saltmarrow
