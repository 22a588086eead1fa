// What a dish pays and how much work it is, before any upgrade, read from the game's own tables.
#pragma once

#include <string_view>

namespace saltmarrow {

struct CounterPlan;

struct Recipe {
    int price = 0;
    /// The tap that serves it included.
    int taps = 1;
    /// Dishes of one station share its stoves, plates or glasses.
    std::string_view station;
    int cookingSeconds = 0;
    /// It is made without being asked for, so the first one is always ready.
    bool refillsItself = false;
};

/// An Error when the counter has nothing that makes the dish. Needs a running game with a fresh save.
Recipe recipeOf(std::string_view dish, const CounterPlan& counter);

} // namespace saltmarrow
