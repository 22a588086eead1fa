// Everything that describes one sub-level: its clock, target, side rule, counter, items and orders.
#pragma once

#include "core/data/Worlds.h"

#include <string>
#include <vector>

namespace saltmarrow {

/// The dish ids one customer asks for.
using Order = std::vector<std::string>;
inline constexpr int maxDishesPerOrder = 3;

struct LevelRecord {
    int levelNumber = 0;
    int subLevelNumber = 0; ///< Counted from 0.
    int targetTime = 0;     ///< Seconds on the clock; without any, the level ends with its last customer.
    int targetDishes = 0;
    int targetThumbsUp = 0;
    int targetCoins = 0;
    int targetKeys = 0;
    int targetCustomerTime = 0; ///< Seconds of patience for a three-dish order.
    int totalCustomerOfLevel = 0;
    int sideTarget = 0; ///< 0 none, 1 no burning, 2 no binning, 3 no angry customer.
    int gpNumber = 0;
    int keyNumber = 0; ///< The last sub-level of this level that awards a key, counted from 0.
    std::vector<int> unlockItemNumbers{};
    std::vector<Order> levelDataList{}; ///< In order of arrival.

    Counter counter() const { return counterOf(levelNumber, gpNumber); }
    bool operator==(const LevelRecord&) const = default;
};

} // namespace saltmarrow
