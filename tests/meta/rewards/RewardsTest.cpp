/*
 * Follows the free rewards from the moment they are offered until they reach the wallet: the daily
 * calendar, the wheel, the gift box and the daily delivery. The tests move the clock or win levels
 * to make a reward due, collect it and compare the change in the wallet with the expected gain.
 * Restarts come at awkward moments, so a reward may neither get lost nor be paid twice. Asking for
 * the gain also starts the next count, so its place among the steps matters.
 */
#include "meta/WalletFixture.h"
#include "meta/energy/StoredTime.h"
#include "playtest/AdSetup.h"

namespace saltmarrow {
namespace {

struct FreeRewards : WalletFixture {
    /// Keeps the daily delivery out of the way.
    void comeBackForTheCalendar(double seconds) {
        game.restart(seconds);
        // The time is stored after the restart has moved the clock, and before the map looks at
        // it. Stored earlier, it would already be old by the length of the absence.
        storeTimeNow(GameConstants::subscriptionInMiliSecondsToStore);
        returnToMap();
        game.advance(1);
    }
};

TEST_F(FreeRewards, TheCalendarPaysOnceADayAndRepeatsItsLastDay) {
    // The seventh day's 500 coins are listed twice, because the eighth day must repeat them
    // instead of starting over at 300.
    const Gain days[] = {{300}, {.gems = 30}, {.gems = 20}, {.noBurn = 1}, {.instant = 1}, {.happy = 1}, {500}, {500}};
    arrive();
    for (const Gain& reward : days) {
        // At 23.9 hours the next day is not yet due; the 0.1 hours that follow complete it.
        comeBackForTheCalendar(23.9 * hour);
        EXPECT_FALSE(game.shows("DailyBonus"));
        comeBackForTheCalendar(0.1 * hour);
        tapInHaste("DailyBonus/Claim");
        EXPECT_EQ(gained(), reward);
        comeBackForTheCalendar(1);
        // Opened by hand on the same day, the calendar must offer nothing to claim.
        tap({"Daily"});
        EXPECT_FALSE(game.shows("DailyBonus/Claim"));
    }
}

TEST_F(FreeRewards, AWatchedVideoDoublesTheDayAndAClosedOneLeavesItUnclaimed) {
    arrive();
    comeBackForTheCalendar(24 * hour);
    tap({"DailyBonus/Double"});
    closeAd(game);
    game.advance(5);
    // Closing the video early pays nothing, not even the plain reward, and the day can still be
    // doubled afterwards.
    EXPECT_EQ(gained(), Gain());
    game.tap("DailyBonus/Double");
    watchVideo(game);
    // The first day pays 300 coins, so the doubled claim is 600, and it uses up the day.
    EXPECT_EQ(gained(), Gain{600});
    EXPECT_FALSE(game.shows("DailyBonus/Claim"));
}

/// The number of the wheel's highest picture, counted clockwise as they were put on it.
int segmentAtTheTop(const Node& face) {
    // World positions include the turn of the face, so the picture with the greatest height is the
    // one that has come to the top.
    const auto heightOf = [](const Node* spoke) { return spoke->child(0).worldPosition().y; };
    return std::ranges::max(face.children(), {}, heightOf)->siblingIndex();
}

/// What the segment under the pointer pays, with the coins as they are.
Gain prizeAtTheTop(const Session& game) {
    // The order must match the order of the pictures on the wheel, as the segment number is the
    // index. The fourth entry doubles the coins by paying the current total.
    const Gain segments[] = {
        {300},         {.gems = 30},   {.gems = 20}, {ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get()},
        {.noBurn = 1}, {.instant = 1}, {500},        {.happy = 1}};
    return segments[segmentAtTheTop(*game.find("SpinWheel/Face"))];
}

TEST_F(FreeRewards, TheWheelPaysTheSegmentUnderThePointerOnce) {
    // Having coins gives the segment that pays the current total something to pay.
    arrive([] { coins.add(250); });
    std::set<int> segmentsSeen;
    // The loop ends once all eight segments have come up. The limit of 80 keeps an unlucky or
    // stuck wheel from running on, and the count after the loop then fails.
    for (int spins = 0; spins < 80 && segmentsSeen.size() < 8; ++spins) {
        // Only the first spin is free.
        tap({"Wheel"});
        game.tap("Spin");
        if (spins > 0) watchVideo(game);
        ASSERT_TRUE(game.advanceUntil([&] { return game.canTap("WheelPrize/Claim"); }));
        game.advance(1);

        const int segment = segmentAtTheTop(*game.find("SpinWheel/Face"));
        // Read before the claim, because claiming changes the coins on which one of the prizes
        // depends.
        const Gain prize = prizeAtTheTop(game);
        tapInHaste("WheelPrize/Claim");
        EXPECT_EQ(gained(), prize) << segment;
        segmentsSeen.insert(segment);
    }
    EXPECT_EQ(segmentsSeen.size(), 8U);

    // The free spin is long used, so this one needs a video. Closed early, it must not bring a
    // prize even after 15 seconds.
    tap({"Wheel", "Spin"});
    closeAd(game);
    game.advance(15);
    EXPECT_FALSE(game.shows("WheelPrize"));
}

TEST_F(FreeRewards, APrizeWonAndNotClaimedBeforeTheGameIsLeftIsClaimedLater) {
    // The free spin is left while the wheel turns, the next one, paid for by a video, once its prize shows.
    for (const double leftAfter : {2.0, 12.0}) {
        arrive([] { coins.add(250); });
        tap({"Wheel"});
        // A free spin shows the wheel at once, and this tells the two rounds apart.
        const bool isFree = game.shows("SpinWheel");
        game.tap("Spin");
        if (!isFree) watchVideo(game);
        game.advance(leftAfter);
        const int stoppedAt = segmentAtTheTop(*game.find("SpinWheel/Face"));
        const bool hasStopped = game.shows("WheelPrize");
        // After 2 seconds the wheel still turns and after 12 it has stopped, so the two waits
        // cover both states.
        EXPECT_EQ(hasStopped, leftAfter > 10);
        game.restart(1);

        openMap(game);
        ASSERT_TRUE(game.advanceUntil([&] { return game.canTap("WheelPrize/Claim"); })) << leftAfter;
        // A prize that was already shown must stay the same after the restart. For a wheel that
        // was still turning there is no shown result to hold it to.
        if (hasStopped) {
            EXPECT_EQ(segmentAtTheTop(*game.find("SpinWheel/Face")), stoppedAt);
        }
        const Gain prize = prizeAtTheTop(game);
        tapInHaste("WheelPrize/Claim");
        EXPECT_EQ(gained(), prize);
        EXPECT_FALSE(game.shows("SpinWheel"));
        // Another visit proves that the claim also cleared the saved prize.
        comeBackAfter(1);
        game.advance(5);
        EXPECT_FALSE(game.shows("WheelPrize"));
        EXPECT_EQ(gained(), Gain());
    }
}

TEST_F(FreeRewards, GiftsAreCurrencyAndABoostByTurns) {
    const std::map<std::string, Gain> gifts{{"250 Coins", {250}},
                                            {"10 Gems", {.gems = 10}},
                                            {"x1 Tickets", {.tickets = 1}},
                                            {"x1 No burn", {.noBurn = 1}},
                                            {"x1 Happy guests", {.happy = 1}},
                                            {"x1 Instant cook", {.instant = 1}},
                                            {"x1 Double coins", {.doubleCoins = 1}}};
    std::set<std::string> giftsSeen;
    arrive();
    // Levels are tried until all seven gifts have appeared, and the limit ends the search if one
    // never does.
    for (int level = 32; level < 100 && giftsSeen.size() < gifts.size(); ++level) {
        winLevels(level - 1);
        skipPopups();
        // Three stars are written directly for the level, on top of the earlier levels already
        // won, so the map finds a new gift due.
        store().setInt(keyOf(keyOf(GameConstants::levelNumber, GameConstants::subLevels), level), 3);
        returnToMap();
        while (!game.shows("GiftBox") && game.shows("Close")) tap({"Close"});
        game.advance(2);
        tap({"Box"});
        const std::string gift = game.textOf("GiftBox/Gift");
        tapInHaste("GiftBox/Collect");
        // The gain is kept in a variable because asking again would count from here and find
        // nothing.
        const Gain gain = gained();
        ASSERT_TRUE(gifts.contains(gift)) << gift;
        EXPECT_EQ(gain, gifts.at(gift));
        // Even levels give currency and odd ones a boost: level 32 must add coins, gems or
        // tickets, and level 33 none of them.
        EXPECT_EQ(gain.coins + gain.gems + gain.tickets > 0, level % 2 == 0);
        giftsSeen.insert(gift);
    }
    EXPECT_EQ(giftsSeen.size(), gifts.size());
}

TEST_F(FreeRewards, AGiftBoxThatHadNoTurnBeforeTheMapClosedComesLaterOnce) {
    arrive();
    // This popup holds the screen, so the gift box has to wait its turn and is still waiting when
    // the game restarts.
    popups().show(Popup::BoostBuy);
    store().setInt(keyOf(keyOf(GameConstants::levelNumber, GameConstants::subLevels), 32), 3);
    LevelManager::instance->playAnimationsOfLevel();
    game.advance(2);
    ASSERT_FALSE(game.shows("GiftBox"));
    game.restart(1);

    // Other popups may come first, so up to five are closed or waited for before the answer is
    // given. The same search later shows that the box does not return.
    const auto opensTheBox = [&] {
        openMap(game);
        for (int popups = 0; popups < 5 && !game.shows("GiftBox"); ++popups) {
            if (game.shows("Close")) tap({"Close"});
            game.advance(2);
        }
        return game.shows("GiftBox");
    };
    ASSERT_TRUE(opensTheBox());
    tap({"Box"});
    game.advance(2);
    tapInHaste("GiftBox/Collect");
    EXPECT_NE(gained(), Gain{});
    game.restart(1);
    EXPECT_FALSE(opensTheBox());
}

TEST_F(FreeRewards, TheDeliveryCountsDownAcrossRestartsAndComesEveryDay) {
    const Gain delivery = Gain{1000}.withBoosts(2);
    arrive();
    comeBackAfter(10 * hour);
    // Ten hours of the 24 are gone, and a few seconds with them, so the timer has just dropped
    // below 14 hours.
    EXPECT_TRUE(game.textOf("DeliveryTimer").starts_with("13:59:")) << game.textOf("DeliveryTimer");

    game.skipWallClock(14 * hour);
    game.advance(1.1);
    game.tap("ClaimDelivery");
    game.frame();
    // One frame after the claim the next countdown must already have started from a full day.
    EXPECT_EQ(game.textOf("DeliveryTimer"), "23:59:59");
    game.advance(5);
    tapInHaste("Delivered/Collect");
    EXPECT_EQ(gained(), delivery);
    EXPECT_TRUE(game.textOf("DeliveryTimer").starts_with("23:59:"));

    // After 25 hours the delivery is overdue and must open without a tap, once the calendar in
    // front of it is closed.
    comeBackAfter(25 * hour);
    tap({"DailyBonus/Close"});
    ASSERT_TRUE(game.advanceUntil([&] { return game.shows("Delivered"); }));
    // The game is left without collecting. The delivery must be neither lost nor given a second
    // time.
    comeBackAfter(1);
    game.advance(10);
    EXPECT_EQ(gained(), delivery) << "it came by itself, and once";
}

TEST_F(FreeRewards, TheDeliveryCountdownShowsTheWholeSecondsLeft) {
    struct Case {
        std::int64_t millisecondsLeft;
        const char *shown, *aSecondLater;
    };
    arrive();
    // Parts of a second are dropped: 3,725,000 ms is 1 h 2 min 5 s, and one millisecond less
    // already shows 4 seconds. The last two cases lie a millisecond below 24 and 14 hours.
    for (const Case& c : {Case{3'725'000, "01:02:05", "01:02:04"},
                          {3'724'999, "01:02:04", "01:02:03"},
                          {Clock::millisecondsPerDay - 1, "23:59:59", "23:59:58"},
                          {Clock::millisecondsPerDay - 10 * 3'600'000 - 1, "13:59:59", "13:59:58"}}) {
        game.restart(1);
        // The saved value is the start of the day that is counted down. With 3,725,000 ms left it
        // lies 82,675,000 ms in the past.
        const std::int64_t start = gameClock().wallMilliseconds() - Clock::millisecondsPerDay + c.millisecondsLeft;
        store().setString(GameConstants::subscriptionInMiliSecondsToStore, std::to_string(start));
        game.open(menuSceneName);
        EXPECT_EQ(game.textOf("DeliveryTimer"), c.shown);
        game.advance(1);
        EXPECT_EQ(game.textOf("DeliveryTimer"), c.aSecondLater);
    }
}

} // namespace
} // namespace saltmarrow
