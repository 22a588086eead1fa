// What the numbers of a level's "Unlock Items" stand for. Each kitchen numbers its own items from 0.
#pragma once

#include "core/data/LevelRecord.h"

#include <span>
#include <string_view>

namespace saltmarrow {

struct UnlockItem {
    std::string_view objectName; ///< The name of its object on the counter, which also completes its store key.
    Counter counter;
    std::string_view ingredient; ///< What cannot be served there without it.
};

/// The items of the kitchen in which a level is played, by number.
std::span<const UnlockItem> unlockItemsOf(int level);
/// The numbers of all the items that a record's orders need.
std::vector<int> unlockNumbersNeededBy(const LevelRecord& record);

} // namespace saltmarrow
