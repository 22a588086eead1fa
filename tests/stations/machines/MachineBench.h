// A real counter, with the ways a test needs to watch and work its machines.
#pragma once

#include "serving/holders/ReadyItem.h"
#include "support/KitchenTest.h"

namespace saltmarrow {

struct MachineBench : KitchenBench {
    using KitchenBench::open;
    /// One more customer than `orders` comes, who is never served, so the level outlasts the test.
    void open(Counter counter, std::vector<Order> orders = {}) {
        orders.push_back({menuOf(counter).at(1)});
        open(recordFor(counter, std::move(orders)));
    }

    /// Those on the counter, full or empty, in the order of their places.
    std::vector<ReadyItem*> items(std::string_view dish) const {
        std::vector<ReadyItem*> found = kitchen->node().parent()->getAll<ReadyItem>();
        std::erase_if(found, [dish](const ReadyItem* item) { return item->dish().id != dish; });
        return found;
    }
    std::vector<ReadyItem*> ready(std::string_view dish) const {
        std::vector<ReadyItem*> found = items(dish);
        std::erase_if(found, [](const ReadyItem* item) { return !item->isReady() || item->isSentToCustomer; });
        return found;
    }
    int readyCount(std::string_view dish) const { return static_cast<int>(ready(dish).size()); }

    static int dishesServed() { return store().getInt("DishServingCounter"); }
};

} // namespace saltmarrow
