// What a designer says about the levels of one counter. Every number in the level data is worked out from this.
#pragma once

#include "core/data/LevelRecord.h"
#include "stations/machines/JugKinds.h"
#include "stations/machines/MachineKinds.h"
#include "stations/stoves/Food.h"

#include <array>
#include <span>
#include <string_view>

namespace saltmarrow {

/// One sub-level: a kind of target, perhaps with the clock, perhaps with a side rule.
struct Round {
    enum Target { Coins, Dishes, Thumbs };
    /// Numbered as in the level data.
    enum Rule { NoRule, NoBurn, NoBin, NoAnger };

    Target target;
    bool timed = false;
    Rule rule = NoRule;

    constexpr Round operator+(Rule added) const { return {target, timed, added}; }
};

/// Who comes in: of ten customers, how many order one, two and three dishes.
using Crowd = std::array<int, maxDishesPerOrder>;

/// Lists of dishes are ids with spaces between them.
struct LevelPlan {
    int level;
    /// What is new here. It is ordered first, and more often than the rest.
    std::string_view brings;
    /// Empty for all that has been brought in so far. An id given twice is ordered twice as often.
    std::string_view menu;
    Crowd crowd;
    std::array<Round, subLevelsPerLevel> rounds;
};

/// A figure that moves evenly from a counter's first level to its last.
struct Ramp {
    int first, last;
};

struct CounterPlan {
    int gpNumber;
    std::vector<Food> foods;
    std::vector<JugKind> jugs = {};
    std::vector<MachineKind> machines = {};

    /// Milliseconds a tap: the slowest cook for whom a level's third round is meant.
    Ramp pace;
    /// How long a level's first round keeps a brisk cook busy.
    Ramp seconds;
    /// What a thrifty player's finer recipes should be paying, in percent of the starting prices.
    Ramp markup;
    /// The levels by which a player should own a second and a third of each stove, plate and glass.
    std::array<int, 2> upgradesBy;

    /// Where the counter has a tutorial: its first customers, who come one at a time and order a dish each.
    std::string_view lesson = {};
    /// The first dish is not ordered until the second has been, because serving that one puts it on the menu.
    std::pair<std::string_view, std::string_view> comesAfter = {};
    std::vector<LevelPlan> levels;

    struct Buffet {
        int level = 0;
        std::string_view menu = {};
        /// The level that opens it; nothing on its menu may be newer.
        int opensAt = 0;
        int pace = 0;
    } buffet = {};
};

std::span<const CounterPlan> counterPlans();

} // namespace saltmarrow
