/*
 * Simulates serving by keeping the time at which each seat, each station and the cook's hands are
 * next free. Every call to serve moves these on, so customers must be passed in the order they
 * come.
 */
#include "levels/ParCook.h"

#include "levels/Recipe.h"

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr int second = 1000;
constexpr int firstArrivals[] = {3 * second, 8 * second, 15 * second, 24 * second};
constexpr int walkingIn = 2600, paying = 1250, lingering = 2500;

} // namespace

ParCook::ParCook(const CounterPlan& plan, int tapMilliseconds, int places, bool isLesson)
    : counter(plan), tap(tapMilliseconds), placesOfEachKind(places),
      seatsFreeAt(std::begin(firstArrivals), isLesson ? std::begin(firstArrivals) + 1 : std::end(firstArrivals)) {}

ParCook::Visit ParCook::serve(const Order& order) {
    // A reference, because the departure time is written back to this seat below.
    int& seat = *std::ranges::min_element(seatsFreeAt);
    const int orderedAt = seat + walkingIn;
    int servedAt = orderedAt;
    for (const std::string& dish : order) {
        const Recipe recipe = recipeOf(dish, counter);
        const int cooking = recipe.cookingSeconds * second;
        int& station = stationsFreeAt[recipe.station];
        const int begunAt = std::max(orderedAt, station);
        // Several places are treated as one faster station. With 4 seconds of cooking, 600 ms taps
        // and two places, it is free again after (4000 + 1200) / 2 = 2600 ms, though the dish
        // itself takes longer.
        station = begunAt + (cooking + 2 * tap) / placesOfEachKind;
        handsFreeAt = std::max(handsFreeAt, orderedAt) + recipe.taps * tap;
        // Whichever is slower holds the dish up: the cook's hands, or the heat.
        const int madeAt = begunAt + (recipe.refillsItself ? 0 : cooking) + recipe.taps * tap;
        servedAt = std::max({servedAt, handsFreeAt, madeAt});
    }
    seat = servedAt + paying + lingering;
    return {servedAt - orderedAt, servedAt + paying};
}

} // namespace saltmarrow
