// A cook on paper, who serves customers in the order they come, at a steady pace and without a mistake. A level's
// length, patience and target are measured against one. Times are whole milliseconds, to come out the same everywhere.
#pragma once

#include "core/data/LevelRecord.h"

#include <map>
#include <string_view>

namespace saltmarrow {

struct CounterPlan;

class ParCook {
public:
    struct Visit {
        /// From the order showing to its last dish.
        int wait;
        int paidAt;
    };

    /// `places` is how many of each stove, plate and glass it has. In a lesson, customers come one at a time.
    ParCook(const CounterPlan& plan, int tapMilliseconds, int places, bool isLesson);

    /// Takes the next customer.
    Visit serve(const Order& order);

private:
    const CounterPlan& counter;
    int tap, placesOfEachKind;
    /// When each place at the counter sends for its next customer.
    std::vector<int> seatsFreeAt;
    std::map<std::string_view, int> stationsFreeAt;
    int handsFreeAt = 0;
};

} // namespace saltmarrow
