// What the tests of the map and the menu share.
#pragma once

#include "core/data/ItemsEconomy.h"
#include "core/map/Launch.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "playtest/MapSetup.h"

#include <gtest/gtest.h>

namespace saltmarrow {

class MapFixture : public testing::Test {
protected:
    static constexpr const Balance& coins = ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME;
    static constexpr const Balance& gems = ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME;
    static constexpr const Balance& energy = ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME;
    static constexpr const Balance& tickets = ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME;

    void tap(std::initializer_list<std::string_view> names) { tapThrough(game, names); }
    void tapOnMap(std::string_view name) {
        ASSERT_TRUE(scrollMapTo(game, name)) << name;
        tap({name});
    }
    /// Two taps in the same place, in successive frames.
    void doubleTap(std::string_view name) {
        const Vec2 place = Session::middleOf(*game.find(name));
        game.tap(place);
        game.tap(place);
    }
    /// As after a level.
    void returnToMap() { openMap(game); }
    void startWithEnergy(int units) {
        store().setInt(GameConstants::firstTimeGiveAssets, 1);
        energy.add(units);
    }
    static void setStars(int stars) { store().setInt(GameConstants::starValue, stars); }
    static MapPopups& popups() { return *LevelManager::instance->popups; }

    Session game;
};

} // namespace saltmarrow
