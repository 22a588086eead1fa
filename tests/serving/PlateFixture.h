// A real counter, worked by taps, for the tests of plates and add-ons.
#pragma once

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/PowerUp.h"
#include "playtest/KitchenSetup.h"
#include "serving/plates/PlateManager.h"
#include "serving/plates/ServingPlate.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace saltmarrow {

class PlateBench {
public:
    using Names = std::vector<std::string>;
    static constexpr const char* nothingOnAPlate = "D1";
    static constexpr double firstOrderSeconds = 6;

    PlateBench() { skipIntroductions(); }

    void open(LevelRecord record) {
        level = openLevel(game, std::move(record));
        game.advance(firstOrderSeconds);
    }
    /// With everything bought and one customer waiting.
    void open(Counter counter, Order order = {nothingOnAPlate}) {
        buyEverything();
        open(recordFor(counter, {std::move(order)}));
    }

    /// Goes through names separated by spaces. A food is cooked and taken off its stove; anything else is tapped.
    void play(const std::string& steps) {
        std::istringstream names(steps);
        for (std::string name; names >> name;) {
            const auto food = std::ranges::find(foodKinds(), name, &FoodKind::name);
            if (food == foodKinds().end())
                game.tap(name);
            else
                game.tap(cook(food->food));
            game.advance(0.25);
        }
    }

    Node& cook(Food food) {
        const Links<Stove> stoves = level->stoveManager->stovesOf(food);
        const Link<Stove> stove = *std::ranges::find_if(stoves, [](const auto& each) { return each->isFree(); });
        game.tap(kindOf(food).name);
        EXPECT_TRUE(game.advanceUntil([&] { return stove->itemOnStove->isCooked; }));
        return stove->itemOnStove->node();
    }

    void doubleTap(const Plate& plate) {
        const Vec2 at = plate.node().worldPosition();
        game.tap(at);
        game.tap(at);
    }

    Plate& plate(PlateKind kind, std::size_t number = 0) const { return *level->plateManager->platesOf(kind).at(number); }

    /// What the player sees on a plate, bottom first.
    static Names layersOn(const Plate& plate) {
        Names names;
        for (const Node* layer : plate.parentOfItems->children()) names.push_back(layer->name);
        return names;
    }

    const Order& firstOrder() const { return level->customerManager->customerOnTableList.at(0)->orderID; }
    long heard(const std::string& sound) const {
        return std::ranges::count_if(game.sounds, [&](const std::string& clip) { return clip.starts_with(sound); });
    }
    void startAutoServe() { level->powerUps->autoServePowerUpisActive(); }

    Session game;
    Link<GameManager> level;
};

struct PlateFixture : testing::Test, PlateBench {};

} // namespace saltmarrow
