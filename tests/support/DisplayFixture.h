// A diner for the tests of what lies over a kitchen, with an empty map to leave for.
#pragma once

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "playtest/KitchenSetup.h"

#include <gtest/gtest.h>

namespace saltmarrow {

struct DisplayFixture : testing::Test {
    Session game;
    /// Level 9-2: sixty seconds to earn a hundred coins from customers who want juice.
    LevelRecord record = recordFor(Counter::Diner, std::vector<Order>(8, {"D1"}));
    Link<GameManager> level;

    DisplayFixture() {
        skipIntroductions();
        scenes().define("Main Menu", [](Node&) {});
        store().setInt(GameConstants::totalEnergy, 5);
        store().setInt(GameConstants::totalGems, 10);
        store().setInt(GameConstants::totalCoins, 0);
        record.subLevelNumber = 1;
        record.targetTime = 60;
        record.targetCoins = 100;
    }

    void open() { level = openLevel(game, record); }
    void tap(std::string_view name, double thenWait = 2) {
        game.tap(name);
        game.advance(thenWait);
    }
    void earn(int amount) { level->getAndSetTargetesThing(amount, 1, false); }

    static int energy() { return ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get(); }
    static int gems() { return ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get(); }
    static int coins() { return ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get(); }
};

} // namespace saltmarrow
