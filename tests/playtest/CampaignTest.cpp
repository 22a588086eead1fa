// The whole game, played from a fresh save.
#include "playtest/campaign/Campaign.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelProgress.h"
#include "playtest/KitchenSetup.h"
#include "playtest/player/AutoPlayer.h"

#include <gtest/gtest.h>

namespace saltmarrow {

namespace {

using Attempt = Campaign::Attempt;

/// The share of the first tries at these levels that were won.
double firstTryWins(const Campaign& campaign, int firstLevel, int lastLevel) {
    // Floating point keeps the share from being cut to 0 or 1. With no tries at all the result is
    // not a number, and every comparison made with it fails.
    double tries = 0, wins = 0;
    for (const Attempt& attempt : campaign.attempts) {
        if (!attempt.isFirstTry || attempt.level < firstLevel || attempt.level > lastLevel) continue;
        ++tries;
        wins += attempt.won;
    }
    return wins / tries;
}

TEST(Campaign, ABriskPlayerWinsItAllWithoutSpendingAGem) {
    Session game;
    Campaign campaign(game, {.tapSeconds = 0.6});
    int stagesBought = 0;
    // Runs after every attempt, so the length of each level is checked and the bought stages are
    // added up while the campaign goes on.
    campaign.afterAttempt = [&](const Attempt& attempt) {
        stagesBought += attempt.stagesBought;
        EXPECT_TRUE(attempt.seconds >= 60 && attempt.seconds <= 180)
            << attempt.level << "-" << attempt.subLevel << " lasts " << attempt.seconds << " s";
    };
    int gems = 0;
    game.afterFrame = [&] {
        const int now = ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get();
        // The exchange stores the new balance and hands back the one from the frame before. A drop
        // from 5 to 4 compares 5 with 4 and fails, even if the gem is earned back later.
        EXPECT_LE(std::exchange(gems, now), now);
    };

    ASSERT_TRUE(campaign.play());
    EXPECT_EQ(LevelProgress::stars(), 360);
    EXPECT_GE(firstTryWins(campaign, 1, 120), 0.97);
    EXPECT_EQ(campaign.dishesServed.size(), 68U);
    // At least two thirds of the stages on sale must be bought, written as products to stay with
    // whole numbers.
    EXPECT_GE(stagesBought * 3, Campaign::stagesOnSale() * 2);
}

TEST(Campaign, ASlowPlayerStartsWellAndStrugglesInTheLastWorld) {
    Session game;
    Campaign campaign(game, {.tapSeconds = 1.5, .through = 100});
    // The result is left unchecked, since this player may fail. Just the first tries are judged,
    // with an upper bound for the last levels.
    campaign.play();
    EXPECT_EQ(firstTryWins(campaign, 1, 5), 1);
    EXPECT_GE(firstTryWins(campaign, 6, 40), 0.9);
    EXPECT_LE(firstTryWins(campaign, 81, 100), 0.75);
}

TEST(Campaign, APlayerInAHurryReachesTheLastLevelAndCanUpgradeOnTheWay) {
    Session game;
    Campaign campaign(game, {.rush = true});
    ASSERT_TRUE(campaign.play());
    // Playing in a hurry leaves levels out, and these two must have been passed over for the test
    // to mean anything.
    for (int skipped : {10, 80}) EXPECT_FALSE(LevelProgress::isPlayed(skipped));
    // These open with level 81, which the restaurant let the player into without unlocking it.
    EXPECT_TRUE(isUnlocked(GameConstants::unlockJalaibiStove, 1));
}

TEST(Campaign, EveryBuffetFeedsAFewCustomersAndThenEnds) {
    for (int level = lastStoryLevel + 1; level <= lastLevel; ++level) {
        Session game;
        skipIntroductions();
        buyEverything();
        const GameManager& kitchen = openLevel(game, level);
        // The outcome of the call is not used. What counts is that the kitchen has ended and that
        // at least three customers were served.
        AutoPlayer(game, {.tapSeconds = 1.2}).playLevel();
        EXPECT_TRUE(kitchen.hasEnded) << level;
        EXPECT_GE(store().getInt(GameConstants::servedCustomersForEndless), 3) << level;
    }
}

} // namespace

} // namespace saltmarrow
