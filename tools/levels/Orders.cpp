/*
 * Deals a sub-level's orders from two decks, one of dishes and one of order sizes. The opening
 * dishes go out first, one to a customer; after that a size is drawn and then that many dishes.
 * What has been ordered so far decides which cards suit, so orders depend on the calls before them
 * as well as on the seed.
 */
#include "levels/Orders.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace saltmarrow {

namespace {
/// Nobody wants three of the same.
constexpr int mostOfOneDish = 2;
} // namespace

Menu dishesIn(std::string_view list) {
    std::istringstream words{std::string(list)};
    return {std::istream_iterator<std::string>(words), {}};
}

template <class Card>
Card OrderDealer::Deck<Card>::draw(Random& random, auto suits) {
    if (std::ranges::none_of(left, suits)) {
        std::vector<Card> fresh = all;
        // The random index must stay below count, which starts as the size of the deck.
        for (int count = static_cast<int>(fresh.size()); count > 1; --count)
            std::swap(fresh[count - 1], fresh[random.range(0, count)]);
        // Fresh cards go behind the leftovers, so a card passed over earlier is the first taken
        // once it suits.
        left.insert(left.end(), fresh.begin(), fresh.end());
    }
    const auto top = std::ranges::find_if(left, suits);
    // A menu of one single dish ends here when three are wanted, since the third may not repeat it
    // again.
    if (top == left.end()) throw Error("A menu is too short for its orders");
    Card card = *top;
    left.erase(top);
    return card;
}

OrderDealer::OrderDealer(const CounterPlan& plan, Menu menu, const Crowd& crowd, Menu opening, int seed)
    : counter(plan), random(seed), dishes{std::move(menu)}, stillToOpen(std::move(opening)) {
    // A crowd of {4, 4, 2} makes ten cards: four ones, four twos and two threes.
    for (int size = 1; size <= maxDishesPerOrder; ++size) sizes.all.insert(sizes.all.end(), crowd[size - 1], size);
}

Order OrderDealer::next() {
    Order order;
    if (!stillToOpen.empty()) {
        order = {stillToOpen.front()};
        stillToOpen.erase(stillToOpen.begin());
    } else {
        // The stoves are cold when the first customer comes.
        const int size = sizes.draw(random, [this](int count) { return dealt > 0 || count < maxDishesPerOrder; });
        while (std::ssize(order) < size)
            order.push_back(dishes.draw(random, [&](const std::string& dish) { return suits(dish, order); }));
    }
    // Added only when the order is complete, so a dish that must wait for another cannot share
    // that one's first order.
    ordered.insert(order.begin(), order.end());
    ++dealt;
    return order;
}

bool OrderDealer::suits(const std::string& dish, const Order& order) const {
    const auto& [later, earlier] = counter.comesAfter;
    return std::ranges::count(order, dish) < mostOfOneDish && (dish != later || ordered.contains(earlier));
}

} // namespace saltmarrow
