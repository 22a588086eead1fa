// What the automatic player begins: food on the heat, buns, sides and machines.
#include "playtest/player/Cook.h"

#include "playtest/player/Stocktaking.h"
#include "serving/addons/AddOn.h"
#include "serving/addons/AddOnManager.h"
#include "serving/holders/Glass.h"
#include "serving/holders/GlassHolderManager.h"
#include "serving/holders/Holder.h"
#include "serving/holders/HolderManager.h"
#include "serving/holders/Product.h"
#include "stations/machines/Jug.h"
#include "stations/machines/Machine.h"
#include "stations/machines/SoupButton.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

using namespace stocktaking;

// Two unstarted dishes that use the ingredient and one planned plate still lacking it make 3; once
// that plate has it, the result is 2. Food on stoves or in saucers is not deducted, so callers
// count it separately.
int Cook::stillNeeded(std::string_view ingredient) const {
    const auto needs = [&](const std::string& dish) { return has(ProductsGame::getIngridientsList(dish), ingredient); };
    return countOf(unstarted, needs) + countOf(plans, [&](const auto& plan) {
               return needs(plan.second) && !has(plan.first->orderNames, ingredient);
           });
}

// Each occupied patty stove counts, whatever state its patty is in. Two patties against one plate
// that would accept one means a bun is short.
bool Cook::isShortOfBuns() const {
    const Route& route = routeOf(Food::Patty);
    const auto hasPatty = [](const Link<Stove>& stove) { return stove->kind == Food::Patty && stove->itemOnStove; };
    const auto hasBun = [&](const Link<Plate>& plate) { return plate->accepts(route); };
    return countOf(kitchen->plateManager->platesOf(route.plates), hasBun) <
           countOf(kitchen->stoveManager->stoves, hasPatty);
}

// Burnt items are left out because they will not fill an order, so a replacement can be started on
// another free stove.
int Cook::onStoves(const CookingItem& source) const {
    return countOf(kitchen->stoveManager->stoves, [&](const Link<Stove>& stove) {
        return stove->kind == source.kind && stove->itemOnStove && !stove->itemOnStove->isBurnt;
    });
}

// Nothing goes on the heat unless a plate is sure to be free for it in time.
bool Cook::hasRoomFor(const CookingItem& source) const {
    const Route& route = routeOf(source.kind);
    const Links<Plate>& plates = kitchen->plateManager->platesOf(route.plates);
    // A planned plate counts as leaving when it is at most one ingredient short: with 2 names on
    // it and a recipe of 3, 2 + 1 >= 3 holds. Its filled slot is then treated as room for the next
    // portion.
    const auto isAboutToLeave = [&](const Link<Plate>& plate) {
        if (plate->isOnItsWay()) return true;
        const auto plan = plans.find(plate.get());
        return plan != plans.end() &&
               plate->orderNames.size() + 1 >= ProductsGame::getIngridientsList(plan->second).size();
    };
    const int room = countOf(plates, [&](const Link<Plate>& plate) {
        return !plate->isLocked && (!plate->holds(route.slot) || isAboutToLeave(plate));
    });
    // Food that goes on top of a main item also needs such an item waiting. Mains already topped
    // are subtracted, and other food cooking for the same plates is added as a base to come. With
    // 2 mains, 1 of them topped and nothing else cooking, breads is 1: the first portion may
    // start, a second may not.
    if (route.needs == Route::Needs::Main) {
        int breads = filledAmong(plates, PlateSlot::Main) - filledAmong(plates, route.slot);
        for (const Link<CookingItem>& other : kitchen->cookingItemManager->cookingItems)
            if (routeOf(other->kind).plates == route.plates && other->kind != source.kind) breads += onStoves(*other);
        if (breads <= onStoves(source)) return false;
    }
    // Portions already cooking have a claim on the room: with room for 2 and 1 on the heat another
    // may start, with 2 on the heat none.
    return onStoves(source) < room;
}

Node* Cook::cook(int spare) const {
    for (const Link<CookingItem>& source : kitchen->cookingItemManager->cookingItems) {
        if (!popular.contains(source->nameOfItem)) continue;
        const Route& route = routeOf(source->kind);
        int underWay = onStoves(*source);
        // Portions resting on staging plates have not reached a serving plate, so stillNeeded
        // still asks for them. Counting them here keeps them from being cooked twice.
        if (isStaging(route.plates)) underWay += filledAmong(kitchen->plateManager->platesOf(route.plates), route.slot);
        // A spare may already lie on a plate without a plan. Leaving it out would start another
        // spare on call after call.
        if (spare > 0)
            underWay += countOf(servingPlates(*kitchen), [&](const Plate* plate) {
                return !plans.contains(plate) && has(plate->orderNames, source->nameOfItem);
            });
        const bool hasFreeStove = std::ranges::any_of(kitchen->stoveManager->stoves, [&](const Link<Stove>& stove) {
            return stove->kind == source->kind && stove->isFree();
        });
        // With 1 portion needed and 1 under way, spare 0 starts nothing as 1 < 1 fails, while
        // spare 1 starts one more as 1 < 2.
        if (hasFreeStove && underWay < stillNeeded(source->nameOfItem) + spare && hasRoomFor(*source) &&
            game.canTap(source->node()))
            return &source->node();
    }
    return nullptr;
}

// The bun button may be null, so it is checked before it is dereferenced. Buns also wait until
// some order has made the patty's ingredient popular.
Node* Cook::layBun() const {
    const PlateManager& router = *kitchen->plateManager;
    if (!router.BunButton || !router.plateFor({.plates = PlateKind::PattyPlate, .slot = PlateSlot::Bun}))
        return nullptr;
    return popular.contains(kindOf(Food::Patty).ingredient) ? ifReachable(*router.BunButton) : nullptr;
}

// Handles only add-ons that fill a staging plate; those that go straight to a serving plate are
// left to dress. Portions already waiting are set against the need, and a saucer must be free to
// take the new one.
Node* Cook::prepareSide(int spare) const {
    for (const Link<AddOn>& addOn : kitchen->addOnManager->addOns) {
        const Route& route = addOn->rules.route;
        if (!isStaging(route.plates) || addOn->isBusy() || !popular.contains(addOn->nameOfItem)) continue;
        const int cut = filledAmong(kitchen->plateManager->platesOf(route.plates), route.slot);
        if (cut < stillNeeded(addOn->nameOfItem) + spare && kitchen->plateManager->plateFor(route) &&
            game.canTap(addOn->node()))
            return &addOn->node();
    }
    return nullptr;
}

Node* Cook::startMachine(int spare) const {
    // Compares stock with the number of open orders for the dish, duplicates included. The popular
    // check keeps the spare round from making something this level has not asked for.
    const auto isShort = [&](const char* dish, int stock) {
        return popular.contains(dish) && stock < std::ranges::count(wanted, dish) + spare;
    };
    for (const Link<Jug>& jug : kitchen->glassHolderManager->jugs) {
        if (jug->traits().refillsItself()) continue;
        const auto isIdle = [](const auto& glass) { return !glass->isLocked && !glass->isFilled && !glass->isWorking; };
        const auto idle = std::ranges::find_if(jug->glasses, isIdle);
        // Glasses still being filled count as stock, or each call would start another one for the
        // same order.
        const int stock = countOf(kitchen->glassHolderManager->glassesOf(jug->kind), [](const Glass* glass) {
            return (glass->isFilled && !glass->isSentToCustomer) || glass->isWorking;
        });
        if (idle == jug->glasses.end() || !isShort(jug->traits().dish.id, stock)) continue;
        // A ladled filling is started at the jug itself and only while the soup is on the menu;
        // for other fillings the idle glass is tapped. If the target cannot be reached, the next
        // jug gets its turn.
        const bool isPot = jug->traits().filling == Filling::Ladled;
        if (isPot && !SoupButton::isOnTheMenu()) continue;
        if (Node* target = ifReachable(isPot ? jug->node() : (*idle)->node())) return target;
    }
    const Links<Holder>& holders = kitchen->holderManager->holders;
    for (const Link<Machine>& machine : kitchen->holderManager->machines) {
        if (machine->traits().refillsItself || machine->isWorking) continue;
        const int stock = countOf(holders, [&](const auto& holder) {
            return holder->kind == machine->kind && holder->itemOnPlace && !holder->itemOnPlace->isSentToCustomer;
        });
        // Locked holders offer no place. With 2 unlocked and both occupied by unsent items the
        // machine stays off, however many orders are open.
        const int places =
            countOf(holders, [&](const auto& holder) { return holder->kind == machine->kind && !holder->isLocked; });
        if (stock < places && isShort(machine->traits().dish.id, stock) && game.canTap(machine->node()))
            return &machine->node();
    }
    return nullptr;
}

} // namespace saltmarrow
