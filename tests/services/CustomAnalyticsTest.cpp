/*
 * Checks that a level up to 50, or a named one, becomes part of the event name, while level 51
 * travels as a parameter of a common event.
 */
#include "services/CustomAnalytics.h"

#include "playtest/Session.h"

#include <gtest/gtest.h>

namespace saltmarrow {

namespace {

TEST(CustomAnalytics, OnlyTheFirstFiftyLevelsHaveEventsOfTheirOwn) {
    Session game;
    std::vector<DesignEvent> events;
    FbAnalytics::service() = [&](const DesignEvent& event) { events.push_back(event); };
    CustomAnalytics::logLevelStarted("50", "2");
    CustomAnalytics::logLevelCompleted("51", "2");
    CustomAnalytics::logLevelFailed("bonus_level_", "1");
    CustomAnalytics::logLevelFailed("", "51", "2");
    // Comparing whole lists also fixes the order and one event per call.
    EXPECT_EQ(events, (std::vector<DesignEvent>{{"level_started_50_2"},
                                                {"level_completed", "Level", "51_2"},
                                                {"level_failed_bonus_level__1"},
                                                {"level_failed", "51", "2"}}));
}

} // namespace

} // namespace saltmarrow
