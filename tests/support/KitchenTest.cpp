/*
 * Carries out the waiting and tapping that kitchen tests share. The helpers step the game until a
 * condition holds and only then act, so a test need not know how long a customer or a dish takes.
 * Most of them throw when the limit passes, which ends the test at the step that failed;
 * awaitScreen() returns false instead.
 */
#include "support/KitchenTest.h"

#include "core/kitchen/PowerUp.h"
#include "serving/holders/Glass.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

LevelRecord KitchenBench::juiceBar(int customers, int glassesEach) {
    // One order for each customer, holding the same juice several times over: juiceBar(2, 3) gives
    // two customers with three glasses each.
    return recordFor(Counter::Diner, std::vector<Order>(customers, Order(glassesEach, "D1")));
}

Customer& KitchenBench::awaitOrder(int count) {
    const Links<Customer>& guests = kitchen->customerManager->customerOnTableList;
    // `count` starts at 1. The size is tested first, so the index is valid, and a customer without
    // an order yet has an empty orderID.
    if (!game.advanceUntil([&] { return std::ssize(guests) >= count && !guests[count - 1]->orderID.empty(); }, 60))
        throw Error("Customer {} never ordered", count);
    return *guests[count - 1];
}

void KitchenBench::tapJuice() {
    const Glass& glass = *scenes().find<Glass>();
    // A glass already on its way to a customer is still full, so being full is not enough.
    if (!game.advanceUntil([&] { return glass.isFilled && !glass.isSentToCustomer; })) throw Error("No juice came");
    game.tap(glass.node());
}

CookingItem& KitchenBench::cook(Food food) {
    const Links<Stove> stoves = kitchen->stoveManager->stovesOf(food);
    // Chosen before the tap, since afterwards that stove is no longer free and could not be told
    // from the others.
    const auto firstFree = std::ranges::find_if(stoves, [](const Link<Stove>& each) { return each->isFree(); });
    if (firstFree == stoves.end()) throw Error("No stove is free for {}", kindOf(food).name);
    const Link<Stove>& stove = *firstFree;
    for (const Link<CookingItem>& source : kitchen->cookingItemManager->cookingItems)
        if (source->kind == food) game.tap(source->node());
    if (!game.advanceUntil([&] { return stove->itemOnStove && stove->itemOnStove->isCooked; }))
        throw Error("{} never cooked", kindOf(food).name);
    return *stove->itemOnStove;
}

CookingItem& KitchenBench::burn(Food food) {
    CookingItem& item = cook(food);
    if (!game.advanceUntil([&] { return item.isBurnt; })) throw Error("{} never burnt", kindOf(food).name);
    return item;
}

void KitchenBench::doubleTap(const Node& node) {
    // Taken once, so the second tap lands on the same spot even if the node has moved or gone by
    // then.
    const Vec2 at = Session::middleOf(node);
    game.tap(at);
    game.advance(0.1);
    game.tap(at);
}

void KitchenBench::press(std::string_view button) {
    if (!game.advanceUntil([&] { return game.canTap(button); }, 300)) throw Error("{} never came up", button);
    game.advance(1);
    game.tap(button);
}

bool KitchenBench::awaitScreen(std::string_view name, double limit) {
    return game.advanceUntil([&] { return game.shows(name); }, limit);
}

int KitchenBench::resultsShown() const {
    return game.shows("LevelComplete") + game.shows("LevelFailed") + game.shows("LevelOver");
}

long KitchenBench::timesHeard(std::string_view clip) const {
    // Compares beginnings, so numbered takes of a clip count together, as would another clip whose
    // name starts the same way.
    return std::ranges::count_if(game.sounds, [clip](const std::string& sound) { return sound.starts_with(clip); });
}

void KitchenBench::startAutoServe() const {
    kitchen->powerUps->autoServePowerUpisActive();
}

} // namespace saltmarrow
