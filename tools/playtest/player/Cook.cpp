/*
 * Chooses one tap at a time for the automatic player from the state of the counter. Each nextMove
 * call first rebuilds the orders and then matches plates to them, and the const finders read the
 * results, so both steps must come before any finder. A finder returns a node that can be tapped
 * or null, and the first one that returns a node wins, which makes the order of the calls the
 * player's priorities. Apart from the set of popular names, what one call works out is replaced in
 * the next.
 */
#include "playtest/player/Cook.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "playtest/player/Stocktaking.h"
#include "serving/addons/AddOn.h"
#include "serving/addons/AddOnManager.h"
#include "serving/holders/Glass.h"
#include "serving/holders/GlassHolderManager.h"
#include "serving/holders/Holder.h"
#include "serving/holders/HolderManager.h"
#include "serving/holders/Product.h"
#include "stations/Gauge.h"
#include "stations/machines/Jug.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

using namespace stocktaking;

namespace {

/// How full the burning gauge may get before everything else has to wait.
constexpr float nearlyBurnt = 0.45F;

/// Whether adding what is missing would turn the plate into that dish.
bool canBecome(const ServingPlate& plate, const std::string& dish) {
    if (!has(ProductsGame::layersOf(dish), plate.rules.nameOfItem)) return false;
    // A ready plate that already is the dish passes here without its toppings being compared with
    // the recipe.
    if (plate.isReady() && plate.idOfProduct == dish) return true;
    const IngredientList& recipe = ProductsGame::getIngridientsList(dish);
    // The test runs one way only: a plate with A can still become a dish of A and B, but one with
    // A and C cannot. A plate without toppings passes too, so callers that care must check for
    // that themselves.
    return std::ranges::all_of(plate.orderNames, [&](const std::string& name) { return has(recipe, name); });
}

} // namespace

Cook::Move Cook::nextMove() {
    readOrders();
    shareOutPlates();
    // What the orders need comes first; a spare of each popular thing is made only with time on hand.
    constexpr int forOrders = 0, withSpare = 1;
    // An item whose gauge stands at 0.5 goes ahead of serving, while one at 0.3 waits for a later
    // call with share 0.
    Node* target = takeOffHeat(nearlyBurnt);
    if (!target) target = serve();
    // With a customer fuming, what is nearly done is finished before anything new is begun.
    if (!target && isPressed) target = dress();
    if (!target && isPressed) target = takeOffHeat(0);
    // Patties on the stoves outnumber the plates that could take one, so a bun goes ahead of new
    // cooking here. The unconditional layBun further down runs only when nothing more urgent is
    // found.
    if (!target && isShortOfBuns()) target = layBun();
    if (!target) target = cook(forOrders);
    if (!target) target = startMachine(forOrders);
    if (!target) target = prepareSide(forOrders);
    if (!target) target = dress();
    if (!target) target = takeOffHeat(0);
    if (!target) target = layBun();
    if (!target) target = clearBurnt();
    if (!target) target = cook(withSpare);
    if (!target) target = startMachine(withSpare);
    if (!target) target = prepareSide(withSpare);
    if (target) return {target};
    // The one move that asks for a double tap. With nothing to throw away the target is null,
    // which tells the caller to wait.
    return {unwantedPlate(), true};
}

void Cook::readOrders() {
    Links<Customer> guests = kitchen->customerManager->customerOnTableList;
    const bool forThumbs = kitchen->currentTask == GameManager::ThumbsUp;
    // False sorts before true, so guests with isTimeOut set come last. On ThumbsUp levels angry
    // guests then follow the calm ones; on other levels that key is false for everybody and
    // timeOfCustomer decides, smallest first. Ties keep their order at the table.
    std::ranges::stable_sort(guests, {}, [forThumbs](const Link<Customer>& guest) {
        return std::tuple(guest->isTimeOut, forThumbs && guest->isAngery, guest->timeOfCustomer);
    });
    isPressed = std::ranges::any_of(guests, [](const Link<Customer>& guest) { return guest->isAngery; });
    // Duplicates stay in: two guests who ask for the same dish give two entries, and the counts of
    // what is needed rely on that.
    wanted.clear();
    for (const Link<Customer>& guest : guests)
        for (const std::string& dish : guest->orderID)
            if (dish != Customer::servedEntry) wanted.push_back(dish);
    // Never cleared here, so it grows as orders appear. The layers of a dish go in only the first
    // time the dish is seen, as later inserts would change nothing.
    for (const std::string& dish : wanted)
        if (popular.insert(dish).second)
            popular.insert(ProductsGame::layersOf(dish).begin(), ProductsGame::layersOf(dish).end());
}

// Toppings go to the first plate that can take them, so the first plates get the most urgent orders. Plates that
// already have a topping choose before the plain ones, which can become anything.
void Cook::shareOutPlates() {
    plans.clear();
    unstarted = wanted;
    std::vector<ServingPlate*> plates = servingPlates(*kitchen);
    std::ranges::stable_sort(plates, std::greater(),
                             [](const ServingPlate* plate) { return plate->orderNames.size(); });
    // With unstarted as A, B, A, a plate that can become A takes the first entry and leaves B, A,
    // so a second plate may still claim the other A. Plates without toppings get no plan, and
    // their orders stay in unstarted with the full recipe to be made.
    for (const ServingPlate* plate : plates) {
        if (plate->orderNames.empty()) continue;
        const auto dish = std::ranges::find_if(unstarted, [&](const std::string& id) { return canBecome(*plate, id); });
        if (dish == unstarted.end()) continue;
        plans[plate] = *dish;
        unstarted.erase(dish);
    }
}

bool Cook::isOrdered(std::string_view dish) const {
    return has(wanted, dish);
}

// A share of 0 accepts any cooked item; a positive share also wants the gauge visible and filled
// at least that far. If no plate can take an item that needs a bun, the bun becomes the target
// instead, and a later call can then move the item.
Node* Cook::takeOffHeat(float burnShare) const {
    for (const Link<Stove>& stove : kitchen->stoveManager->stoves) {
        const CookingItem* item = stove->itemOnStove.get();
        if (!item || !item->isCooked) continue;
        if (burnShare > 0 && !(stove->timer->node().isShown() && stove->timer->fillAmount() >= burnShare)) continue;
        if (kitchen->plateManager->plateFor(routeOf(item->kind))) {
            if (Node* target = ifReachable(item->node())) return target;
        } else if (routeOf(item->kind).needs == Route::Needs::Bun) {
            if (Node* target = layBun()) return target;
        }
    }
    return nullptr;
}

// The outer loop runs over the orders, so urgency decides before the kind of food does. A plate
// goes out only as the dish it is planned for: one that is ready as A but meant to become B is
// held back, even if A is ordered too.
Node* Cook::serve() const {
    const auto offerable = [this](const OrderServingScript& item) {
        return item.isClickable && !item.isSentToCustomer && game.canTap(item.node());
    };
    for (const std::string& dish : wanted) {
        for (ServingPlate* plate : servingPlates(*kitchen))
            if (plate->isReady() && plate->idOfProduct == dish && plans.contains(plate) && plans.at(plate) == dish &&
                offerable(*plate))
                return &plate->node();
        for (const Link<Jug>& jug : kitchen->glassHolderManager->jugs)
            for (const Link<Glass>& glass : jug->glasses)
                if (glass->isReady() && glass->dish().id == dish && offerable(*glass)) return &glass->node();
        for (const Link<Holder>& holder : kitchen->holderManager->holders)
            if (Product* item = holder->itemOnPlace.get(); item && item->dish().id == dish && offerable(*item))
                return &item->node();
    }
    return nullptr;
}

// A plate that nobody wants may stand in the way. It is given the portion too, so that the next one gets through.
bool Cook::isWorthSending(const std::string& ingredient, const Route& route) const {
    for (const Link<Plate>& plate : kitchen->plateManager->platesOf(route.plates)) {
        const auto plan = plans.find(plate.get());
        // The first planned plate that accepts the route settles the answer, even when it is no;
        // planned plates after it are not asked. A plate that has become its dish and can be
        // tapped wants nothing more.
        if (plate->accepts(route) && plan != plans.end())
            return has(ProductsGame::getIngridientsList(plan->second), ingredient) &&
                   !(plate->idOfProduct == plan->second && plate->isClickable);
    }
    return false;
}

// Toppings that go straight to a serving plate are tapped at their own node. Staged ones are
// tapped at a filled saucer, and their worth is judged by the route that leads on from it. Bowls
// of the SheeraPlate kind need only a plate that takes them, with no look at its plan.
Node* Cook::dress() const {
    const PlateManager& router = *kitchen->plateManager;
    for (const Link<AddOn>& addOn : kitchen->addOnManager->addOns) {
        const Route& route = addOn->rules.route;
        if (!isStaging(route.plates)) {
            if (!addOn->isBusy() && isWorthSending(addOn->nameOfItem, route) && game.canTap(addOn->node()))
                return &addOn->node();
        } else if (isWorthSending(addOn->nameOfItem, routeFrom(route.plates))) {
            for (const Link<Plate>& saucer : router.platesOf(route.plates))
                if (saucer->holds(PlateSlot::Main) && game.canTap(saucer->node())) return &saucer->node();
        }
    }
    for (const Link<Plate>& bowl : router.platesOf(PlateKind::SheeraPlate))
        if (bowl->holds(PlateSlot::Main) && router.plateFor(routeFrom(PlateKind::SheeraPlate)) &&
            game.canTap(bowl->node()))
            return &bowl->node();
    return nullptr;
}

bool Cook::mayUseBin() const {
    return kitchen->sideTarget != ItemsEconomy::binStatusNumber;
}

Node* Cook::clearBurnt() const {
    if (!mayUseBin()) return nullptr;
    // The first burnt item found decides: if it cannot be tapped, the answer is null and the
    // remaining stoves are not tried.
    for (const Link<Stove>& stove : kitchen->stoveManager->stoves)
        if (stove->itemOnStove && stove->itemOnStove->isBurnt) return ifReachable(stove->itemOnStove->node());
    return nullptr;
}

// A finished plate is kept in the hope of a taker, until an order is held up for want of one.
Node* Cook::unwantedPlate() const {
    if (!mayUseBin() || isBuffetLevel(kitchen->levelNumber)) return nullptr;
    const std::vector<ServingPlate*> plates = servingPlates(*kitchen);
    for (ServingPlate* plate : plates) {
        // Up for the bin are only finished plates with no plan whose dish appears in no open
        // order.
        if (!plate->isReady() || plans.contains(plate) || isOrdered(plate->idOfProduct)) continue;
        const bool holdsUpAnOrder = std::ranges::any_of(unstarted, [&](const std::string& dish) {
            return has(ProductsGame::layersOf(dish), plate->rules.nameOfItem);
        });
        // Locked and departing plates are absent from this list, so they do not count as an
        // alternative. One bare plate of the same kind is enough to spare the finished one.
        const bool hasAlternative = std::ranges::any_of(plates, [&](const Plate* other) {
            return other->rules.kind == plate->rules.kind && other->orderNames.empty();
        });
        if (holdsUpAnOrder && !hasAlternative) return ifReachable(plate->node());
    }
    return nullptr;
}

} // namespace saltmarrow
