// How level numbers fall into worlds, kitchen scenes and counters.
#pragma once

namespace saltmarrow {

inline constexpr int lastStoryLevel = 120;
inline constexpr int lastLevel = 124;
inline constexpr int subLevelsPerLevel = 3;

enum class Counter { Diner, Cafe, Grill, Breakfast, StreetStall, Seafood, SweetShop, Shawarma };
inline constexpr int counterCount = 8;

constexpr bool isBuffetLevel(int level) {
    return level > lastStoryLevel && level <= lastLevel;
}

/// 1 to 4, or 0 for a number beyond the last level. Each buffet belongs to one world.
constexpr int worldOfLevel(int level) {
    if (level > lastLevel) return 0;
    if (isBuffetLevel(level)) return level - lastStoryLevel;
    return level <= 10 ? 1 : level <= 40 ? 2 : level <= 80 ? 3 : 4;
}

/// Worlds 1 and 2 share one kitchen, with its tutorial and its numbering of items; worlds 3 and 4 share the other.
constexpr bool isInFirstKitchen(int level) {
    return worldOfLevel(level) == 1 || worldOfLevel(level) == 2;
}

constexpr const char* kitchenSceneOf(int level) {
    if (isBuffetLevel(level)) return isInFirstKitchen(level) ? "BuffetT1T2" : "BuffetT3T4";
    return isInFirstKitchen(level) ? "GamePlay" : "GamePlayBreakFast";
}

/// A "GP_NO" of 0 or 1 is the world's home counter; a higher one names a further counter of that world.
constexpr Counter counterOf(int level, int gpNumber) {
    const bool isHome = gpNumber <= 1;
    switch (worldOfLevel(level)) {
    case 1: return Counter::Diner;
    case 2: return isHome ? Counter::Cafe : Counter::Grill;
    case 3: return isHome ? Counter::Breakfast : Counter::StreetStall;
    default: return isHome ? Counter::Seafood : gpNumber == 5 ? Counter::Shawarma : Counter::SweetShop;
    }
}

} // namespace saltmarrow
