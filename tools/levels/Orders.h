// Thinks up the orders of one sub-level. Dishes and order sizes are dealt like cards, not rolled like dice, so that
// every dish of the menu turns up and none comes in long runs.
#pragma once

#include "engine/base/Random.h"
#include "levels/Plan.h"

#include <set>

namespace saltmarrow {

using Menu = std::vector<std::string>;

/// The ids of a plan's list.
Menu dishesIn(std::string_view list);

class OrderDealer {
public:
    /// The first customers ask for the dishes of `opening`, one each.
    OrderDealer(const CounterPlan& plan, Menu menu, const Crowd& crowd, Menu opening, int seed);

    Order next();

private:
    template <class Card>
    struct Deck {
        std::vector<Card> all, left = {};

        /// A card that suits, from the top of a fresh deck if there is none among those left.
        Card draw(Random& random, auto suits);
    };

    bool suits(const std::string& dish, const Order& order) const;

    const CounterPlan& counter;
    Random random;
    Deck<std::string> dishes;
    Deck<int> sizes;
    Menu stillToOpen;
    std::set<std::string, std::less<>> ordered;
    int dealt = 0;
};

} // namespace saltmarrow
