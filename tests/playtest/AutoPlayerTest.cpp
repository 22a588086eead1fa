/*
 * Lets the automatic player cook through real levels and checks that it wins, serves guests and
 * respects its tapping speed. A level is opened first and then handed to the player, which reports
 * whether it succeeded.
 */
#include "playtest/player/AutoPlayer.h"

#include "core/kitchen/TutorialSteps.h"
#include "playtest/KitchenSetup.h"

#include <gtest/gtest.h>

namespace saltmarrow {

namespace {

TEST(AutoPlayer, WinsTheFirstNineSubLevelsFromAFreshSave) {
    // One session serves all nine, so progress and purchases carry over from one to the next.
    Session game;
    for (int level : {1, 2, 3})
        for (int subLevel : {1, 2, 3}) {
            openLevel(game, level, subLevel);
            EXPECT_TRUE(AutoPlayer(game).playLevel()) << level << "-" << subLevel;
        }
    EXPECT_TRUE(store().isSet(GameConstants::pattyPlateToturial));
}

TEST(AutoPlayer, WinsTheOpeningLevelOfEveryCounterThroughItsTutorial) {
    for (int level : {11, 21, 41, 51, 81, 91, 101}) {
        Session game;
        openLevel(game, level);
        EXPECT_TRUE(AutoPlayer(game).playLevel()) << level;
    }
}

TEST(AutoPlayer, ServesCustomersAtEveryBuffet) {
    for (int level = lastStoryLevel + 1; level <= lastLevel; ++level) {
        Session game;
        openLevel(game, level);
        // The buffets are not played to their end here; three served customers are enough.
        EXPECT_TRUE(AutoPlayer(game).playUntil([] {
            return store().getInt(GameConstants::servedCustomersForEndless) >= 3;
        })) << level;
    }
}

TEST(AutoPlayer, TapsNoFasterThanItIsAllowedTo) {
    Session game;
    openLevel(game, 2);
    AutoPlayer slow(game, {.tapSeconds = 20});
    EXPECT_FALSE(slow.playLevel());
    // One tap is allowed at the start and one more for every 20 seconds: after 100 seconds at most
    // six.
    EXPECT_LE(slow.taps, gameClock().realSeconds() / 20 + 1);
}

} // namespace

} // namespace saltmarrow
