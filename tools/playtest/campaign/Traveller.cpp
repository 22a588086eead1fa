#include "playtest/campaign/Traveller.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/map/Launch.h"
#include "core/map/Level.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "meta/energy/EnergyHandler.h"
#include "playtest/MapSetup.h"

#include <fmt/ranges.h>

namespace saltmarrow {

namespace {

constexpr double glanceSeconds = 0.5, patienceSeconds = 120;

/// The buttons that lead on without taking or paying anything, in the order they are tried.
constexpr const char* waysOut[] = {"Close", "Decline", "OK", "Done", "Next", "Home", "TitleScreen/Play"};

} // namespace

bool Traveller::isInKitchen() const {
    const auto* kitchen = scenes().find<GameManager>();
    return kitchen && !kitchen->hasEnded;
}

bool Traveller::isMapClear() const {
    return LevelManager::instance && LevelManager::instance->popups->isScreenClear() && game.shows("MapScreen");
}

bool Traveller::tapWayOut() {
    const auto* name = std::ranges::find_if(waysOut, [this](const char* button) { return game.canTap(button); });
    if (name == std::end(waysOut)) return false;
    game.tap(*name);
    return true;
}

void Traveller::pressOnUntil(const std::function<bool()>& done, std::string_view goal) {
    const double deadline = gameClock().realSeconds() + patienceSeconds;
    while (!done()) {
        if (gameClock().realSeconds() > deadline)
            throw Error("No way to {} from \"{}\", which reads: {}", goal, scenes().currentName(),
                        fmt::join(game.texts(), " | "));
        tapWayOut();
        game.advance(glanceSeconds);
    }
}

bool Traveller::reachMap() {
    // Popups take turns, so the map has to stay clear for a moment.
    const auto staysClear = [this] { return isMapClear() && !game.advanceUntil([this] { return !isMapClear(); }, 2); };
    pressOnUntil([&] { return isInKitchen() || staysClear(); }, "the map");
    return !isInKitchen();
}

void Traveller::restIfTired() {
    if (ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0) return;
    game.runtime().setPaused(true);
    game.skipWallClock(EnergyHandler::energyBuyAndAdd * EnergyHandler::energyRefillTimer * 60);
    game.runtime().setPaused(false);
    pressOnUntil([] { return ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0; }, "more energy");
    reachMap();
}

void Traveller::openTargetScreen(int level) {
    // Ahead of the road, the way into a world is its restaurant.
    const bool byRoad = LevelManager::instance->level.at(level - 1)->isReached();
    const std::string button =
        byRoad ? fmt::format("Level {}", level) : fmt::format("Restaurant {}", worldOfLevel(level));
    pressOnUntil(
        [&] {
            if (isMapClear() && scrollMapTo(game, button)) {
                game.tap(button);
                game.advance(glanceSeconds);
            }
            return game.canTap("TargetScreen/Play");
        },
        button);
}

void Traveller::startLevel() {
    game.tap("TargetScreen/Play");
    pressOnUntil([this] { return isInKitchen(); }, "the kitchen");
}

} // namespace saltmarrow
