// A real counter, worked by taps, for the tests of plates and add-ons.
#pragma once

#include "serving/plates/PlateManager.h"
#include "serving/plates/ServingPlate.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"
#include "support/KitchenTest.h"

#include <sstream>

namespace saltmarrow {

struct PlateBench : KitchenBench {
    using Names = std::vector<std::string>;
    static constexpr const char* nothingOnAPlate = "D1";
    static constexpr double firstOrderSeconds = 6;

    void open(const LevelRecord& record) {
        KitchenBench::open(record);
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
                game.tap(cook(food->food).node());
            game.advance(0.25);
        }
    }

    Plate& plate(PlateKind kind, std::size_t number = 0) const {
        return *kitchen->plateManager->platesOf(kind).at(number);
    }

    /// What the player sees on a plate, bottom first.
    static Names layersOn(const Plate& plate) {
        Names names;
        for (const Node* layer : plate.parentOfItems->children()) names.push_back(layer->name);
        return names;
    }
};

struct PlateFixture : testing::Test, PlateBench {};

} // namespace saltmarrow
