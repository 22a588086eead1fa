#include "support/KitchenTest.h"

#include "serving/holders/Glass.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

LevelRecord KitchenTest::juiceBar(int customers, int glassesEach) {
    return recordFor(Counter::Diner, std::vector<Order>(customers, Order(glassesEach, "D1")));
}

Customer& KitchenTest::awaitOrder(int count) {
    const Links<Customer>& guests = kitchen->customerManager->customerOnTableList;
    if (!game.advanceUntil([&] { return std::ssize(guests) >= count && !guests[count - 1]->orderID.empty(); }, 60))
        throw Error("Customer {} never ordered", count);
    return *guests[count - 1];
}

void KitchenTest::tapJuice() {
    const Glass& glass = *scenes().find<Glass>();
    if (!game.advanceUntil([&] { return glass.isFilled && !glass.isSentToCustomer; })) throw Error("No juice came");
    game.tap(glass.node());
}

CookingItem& KitchenTest::cook(Food food) {
    const Link<Stove> stove = kitchen->stoveManager->stovesOf(food).at(0);
    for (const Link<CookingItem>& source : kitchen->cookingItemManager->cookingItems)
        if (source->kind == food) game.tap(source->node());
    if (!game.advanceUntil([&] { return stove->itemOnStove && stove->itemOnStove->isCooked; }))
        throw Error("{} never cooked", kindOf(food).name);
    return *stove->itemOnStove;
}

CookingItem& KitchenTest::burn(Food food) {
    CookingItem& item = cook(food);
    if (!game.advanceUntil([&] { return item.isBurnt; })) throw Error("{} never burnt", kindOf(food).name);
    return item;
}

void KitchenTest::doubleTap(const Node& node) {
    const Vec2 at = Session::middleOf(node);
    game.tap(at);
    game.advance(0.1);
    game.tap(at);
}

void KitchenTest::press(std::string_view button) {
    if (!game.advanceUntil([&] { return game.canTap(button); }, 300)) throw Error("{} never came up", button);
    game.advance(1);
    game.tap(button);
}

bool KitchenTest::awaitScreen(std::string_view name, double limit) { return game.advanceUntil([&] { return game.shows(name); }, limit); }

int KitchenTest::resultsShown() const { return game.shows("LevelComplete") + game.shows("LevelFailed") + game.shows("LevelOver"); }

} // namespace saltmarrow
