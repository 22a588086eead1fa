/*
 * Reads and writes integers in the settings store, with economy.json supplying the value of a key
 * that is not set. That file is read once, on the first get, and its groups are flattened into a
 * single map. Upgrade stages are worked out from the flags numbered 1 and 2 under a prefix.
 */
#include "core/data/StoredValue.h"

#include "core/data/DataFile.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {

using StartingValues = std::map<std::string, int, std::less<>>;

/// Far above any price or time, and low enough that a level's takings cannot overflow.
constexpr int highestStartingValue = 100'000;

StartingValues readStartingValues() {
    StartingValues values;
    readDataFile("economy.json", [&](const DataJson& groups) {
        for (const auto& [name, group] : groups.items()) {
            if (group.empty()) throw Error("\"{}\" is empty", name);
            // merge keeps the entry already present, so if two groups share a key, the group
            // visited first wins.
            values.merge(group.get<StartingValues>());
        }
        for (const auto& [key, value] : values)
            if (value < 0 || value > highestStartingValue) throw Error("\"{}\" is out of range: {}", key, value);
    });
    return values;
}

} // namespace

int StoredValue::get() const {
    static const StartingValues startingValues = readStartingValues();
    const auto start = startingValues.find(std::string_view(key));
    return store().getInt(key, start == startingValues.end() ? 0 : start->second);
}

void StoredValue::set(int value) const {
    store().setInt(key, value);
}

bool isSwitchedOn(Key key) {
    return store().getInt(key, 1) == 1;
}

bool isUnlocked(std::string_view prefix, int number) {
    return store().isSet(keyOf(prefix, number));
}

int upgradeLevel(std::string_view prefix) {
    // Stage 2 is tested first and counts even if stage 1 was never set.
    return isUnlocked(prefix, 2) ? 2 : isUnlocked(prefix, 1) ? 1 : 0;
}

std::string upgradedSprite(std::string_view sprite, std::string_view prefix) {
    return fmt::format("{}-{}", sprite, upgradeLevel(prefix));
}

} // namespace saltmarrow
