/*
 * Works out price, taps, cooking time and station of a dish at one counter. Jugs and machines are
 * asked first, since they hand out a finished dish; otherwise the dish is taken apart into
 * ingredients, and each adds its share as a food or as a topping.
 */
#include "levels/Recipe.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"
#include "engine/base/Log.h"
#include "levels/Plan.h"
#include "serving/addons/AddOnRules.h"

#include <algorithm>

namespace saltmarrow {

namespace {

/// Food that stops at a saucer or a syrup bowl takes a tap more to reach its plate.
int tapsAlong(const Route& route) {
    return rulesOf(route.plates).matcher ? 1 : 2;
}

// Starting a machine that does not refill itself is the second tap. The dish's own id is the
// station.
Recipe readyMade(const ReadyDish& dish, StoredValue time, bool refillsItself) {
    return {dish.price.get(), refillsItself ? 1 : 2, dish.id, time.get(), refillsItself};
}

void addFood(Recipe& recipe, const FoodKind& food) {
    const Route& route = routeOf(food.food);
    const int cooking = food.stove.cookingTime.get();
    recipe.price += food.price.get() + food.surcharge;
    recipe.taps += 1 + tapsAlong(route) + (route.needs == Route::Needs::Bun ? 1 : 0);
    // The longest time counts, not the sum: foods of 5 and 8 seconds give 8.
    recipe.cookingSeconds = std::max(recipe.cookingSeconds, cooking);
    if (recipe.station.empty()) recipe.station = food.name;
}

// An ingredient that no add-on is named after adds nothing. The return keeps a name borne by two
// add-ons from being paid twice.
void addTopping(Recipe& recipe, std::string_view ingredient) {
    // From the back, where the fries that need cutting come before those that stand on no counter.
    for (int number = addOnKindCount - 1; number >= 0; --number) {
        const AddOnRules& addOn = rulesOf(static_cast<AddOnKind>(number));
        if (addOn.nameOfItem != ingredient) continue;
        recipe.price += addOn.price.get() + addOn.surcharge;
        recipe.taps += tapsAlong(addOn.route);
        return;
    }
}

} // namespace

Recipe recipeOf(std::string_view dish, const CounterPlan& counter) {
    for (JugKind kind : counter.jugs) {
        const JugTraits& jug = traitsOf(kind);
        const StoredValue time =
            jug.filling == Filling::Baked ? ItemsEconomy::TIMER_OF_WAFLE : ItemsEconomy::TIMER_OF_JUICER;
        if (jug.dish.id == dish) return readyMade(jug.dish, time, jug.refillsItself());
    }
    for (MachineKind kind : counter.machines)
        if (const MachineTraits& machine = traitsOf(kind); machine.dish.id == dish)
            return readyMade(machine.dish, machine.time, machine.refillsItself);

    Recipe recipe;
    for (const std::string& ingredient : ProductsGame::getIngridientsList(dish)) {
        const auto food =
            std::ranges::find_if(counter.foods, [&](Food f) { return kindOf(f).ingredient == ingredient; });
        if (food != counter.foods.end())
            addFood(recipe, kindOf(*food));
        else
            addTopping(recipe, ingredient);
    }
    // Only addFood sets the station, so toppings alone do not make a dish.
    if (recipe.station.empty())
        throw Error("Nothing on level {}'s counter makes {}", counter.levels.front().level, dish);
    return recipe;
}

} // namespace saltmarrow
