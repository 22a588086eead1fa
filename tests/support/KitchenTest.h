// What every test that plays in a real kitchen builds on, with the introductions out of the way.
#pragma once

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "playtest/KitchenSetup.h"
#include "playtest/player/AutoPlayer.h"

#include <gtest/gtest.h>

namespace saltmarrow {

class CookingItem;
enum class Food;

/// Apart from the fixture, so that each row of a table can have a game of its own.
struct KitchenBench {
    KitchenBench() { skipIntroductions(); }

    void open(const LevelRecord& record) { kitchen = openLevel(game, record); }
    /// A diner level in which everybody wants juice, which needs no cooking.
    static LevelRecord juiceBar(int customers, int glassesEach = 1);

    /// Steps until `count` customers are showing an order, and returns the last of them to arrive.
    Customer& awaitOrder(int count = 1);
    /// At the tables, in the order of their arrival.
    Customer& customer(std::size_t index) const { return *kitchen->customerManager->customerOnTableList.at(index); }
    /// Waits for a full glass and taps it.
    void tapJuice();
    /// Taps a food's source and waits until the copy, on the first free stove, is cooked.
    CookingItem& cook(Food food);
    /// Cooks a food and leaves it until it is burnt.
    CookingItem& burn(Food food);
    void doubleTap(const Node& node);
    /// Waits until a button can be tapped and has come to rest, and taps it.
    void press(std::string_view button);
    bool awaitScreen(std::string_view name, double limit = 120);
    /// How many of the three results screens are up.
    int resultsShown() const;
    /// How often a sound has played, in any of its takes.
    long timesHeard(std::string_view clip) const;
    void startAutoServe() const;

    static int coins() { return ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get(); }
    static int gems() { return ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get(); }
    static int energy() { return ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get(); }
    static int juicePrice() { return ItemsEconomy::PRICE_OF_COLD_DRINK.get(); }

    Session game;
    Link<GameManager> kitchen;
};

struct KitchenTest : testing::Test, KitchenBench {};

} // namespace saltmarrow
