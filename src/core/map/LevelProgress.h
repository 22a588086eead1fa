// How far the player has come, as the store has it: unlocked levels, sub-levels won and stars.
#pragma once

#include "core/data/Worlds.h"

#include <array>

namespace saltmarrow {

struct World {
    int firstLevel;
    int lastLevel;
    int starsToOpen;
    /// Until then its restaurant is a building site.
    int starsToBuild;
};

inline constexpr std::array<World, 4> worldTable{
    {{1, 10, 0, 0}, {11, 40, 10, 22}, {41, 80, 100, 100}, {81, lastStoryLevel, 200, 200}}};

struct LevelProgress {
    static int stars();
    static bool isUnlocked(int level);
    static void unlock(int level);
    /// 0 to 3. A buffet is never finished, so it has none.
    static int subLevelsWon(int level);
    static bool isPlayed(int level) { return subLevelsWon(level) > 0; }
    /// Counts the star of the level's latest win. False when there is none, or it has been counted.
    static bool collectStar(int level);
    /// Saves from before there were stars have their keys turned into stars, once.
    static void convertKeysToStars();
};

} // namespace saltmarrow
