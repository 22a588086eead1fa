/*
 * Gets from screen to screen by looking, tapping and looking again. The public steps share
 * pressOnUntil, which tests for the goal, taps a way out if there is one, and lets the game run on
 * for a moment. openTargetScreen works from the map, and startLevel needs the target screen to be
 * open.
 */
#include "playtest/campaign/Traveller.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/map/Launch.h"
#include "core/map/Level.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "meta/energy/EnergyHandler.h"
#include "playtest/MapSetup.h"
#include "playtest/WaysOut.h"

#include <fmt/ranges.h>

namespace saltmarrow {

namespace {

constexpr double glanceSeconds = 0.5, patienceSeconds = 120;

} // namespace

bool Traveller::isInKitchen() const {
    const auto* kitchen = scenes().find<GameManager>();
    return kitchen && !kitchen->hasEnded;
}

bool Traveller::isMapClear() const {
    return isOnTheMap(game) && LevelManager::instance->popups->isScreenClear();
}

// The test comes before the tap, so a screen that `done` was waiting for is not closed again by
// the search for a way out.
void Traveller::pressOnUntil(const std::function<bool()>& done, std::string_view goal) {
    const double deadline = gameClock().realSeconds() + patienceSeconds;
    while (!done()) {
        if (gameClock().realSeconds() > deadline)
            throw Error("No way to {} from \"{}\", which reads: {}", goal, scenes().currentName(),
                        fmt::join(game.texts(), " | "));
        if (const Node* wayOut = firstWayOut(game, waysOut::onwards)) game.tap(*wayOut);
        game.advance(glanceSeconds);
    }
}

// advanceUntil returning false means that nothing covered the map for 2 seconds, which is the good
// outcome here, hence the negation.
bool Traveller::reachMap() {
    // Popups take turns, so the map has to stay clear for a moment.
    const auto staysClear = [this] { return isMapClear() && !game.advanceUntil([this] { return !isMapClear(); }, 2); };
    pressOnUntil([&] { return isInKitchen() || staysClear(); }, "the map");
    return !isInKitchen();
}

void Traveller::restIfTired() {
    if (ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0) return;
    // The clock jumps while the game is paused, as if it had been put away. The product is in
    // seconds: 5 and 10 would make 3000.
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
            // While something covers the map nothing is tapped here, and pressOnUntil clears the
            // way before the next round.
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
