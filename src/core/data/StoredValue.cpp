#include "core/data/StoredValue.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {

using StartingValues = std::map<std::string, int, std::less<>>;

StartingValues readStartingValues() {
    constexpr const char* asset = "data/economy.json";
    try {
        StartingValues values;
        for (const auto& group : nlohmann::json::parse(textAsset(asset))) values.merge(group.get<StartingValues>());
        return values;
    } catch (const nlohmann::json::exception& problem) {
        throw Error("{}: {}", asset, problem.what());
    }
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

bool isUnlocked(std::string_view prefix, int number) {
    return store().isSet(keyOf(prefix, number));
}

int upgradeLevel(std::string_view prefix) {
    return isUnlocked(prefix, 2) ? 2 : isUnlocked(prefix, 1) ? 1 : 0;
}

std::string upgradedSprite(std::string_view sprite, std::string_view prefix) {
    return fmt::format("{}-{}", sprite, upgradeLevel(prefix));
}

} // namespace saltmarrow
