// A diner for the tests of what lies over a kitchen, with an empty map to leave for.
#pragma once

#include "support/KitchenTest.h"

namespace saltmarrow {

struct DisplayFixture : KitchenTest {
    /// Level 9-2: sixty seconds to earn a hundred coins from customers who want juice.
    LevelRecord record = juiceBar(8);

    DisplayFixture() {
        scenes().define("Main Menu", [](Node&) {});
        store().setInt(GameConstants::totalEnergy, 5);
        store().setInt(GameConstants::totalGems, 10);
        store().setInt(GameConstants::totalCoins, 0);
        record.subLevelNumber = 1;
        record.targetTime = 60;
        record.targetCoins = 100;
    }

    void open() { KitchenBench::open(record); }
    void tap(std::string_view name, double thenWait = 2) {
        game.tap(name);
        game.advance(thenWait);
    }
    void earn(int amount) { kitchen->getAndSetTargetesThing(amount, 1, false); }
};

} // namespace saltmarrow
