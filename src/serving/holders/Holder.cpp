/*
 * Receives a portion, links it to the holder and animates it into place, after which it can be
 * tapped or offered automatically. Occupancy is simply the link to the portion, so the holder is
 * free again once the portion clears it.
 */
#include "serving/holders/Holder.h"

#include "serving/holders/Product.h"
#include "stations/machines/MachineKinds.h"

namespace saltmarrow {

bool Holder::isForFries() const {
    return traitsOf(kind).holder.group == HolderGroup::FriesHolderManager;
}

void Holder::upgradeItem() {
    // Fries holders put "Soup" between the key and the number, so number 2 looks for a key ending
    // in "Soup2".
    const std::string prefix = keyOf(traitsOf(kind).dish.unlockKey, isForFries() ? "Soup" : "");
    if (isUnlocked(prefix, unlockedNumber)) unlock();
    lock->setActive(isLocked);
}

void Holder::unlock() {
    isLocked = false;
    lock->hide();
}

void Holder::placeOnPosition(Product& item) {
    traitsOf(kind).holder.cue.send(*this);
    // Both links are set before the flight starts, so the holder counts as taken, and the portion
    // as ready, while it is still in the air.
    itemOnPlace = item;
    item.holder = this;
    item.node().setParent(node());
    if (item.dish().isDrink)
        placeGlassOnPosition(item);
    else
        placeFoodOnPosition(item);
}

void Holder::placeGlassOnPosition(Product& glass) {
    glass.node().tapTarget = true;
    glass.growth = glass.tween().scale(1, glassGrowthTime);
    glass.flight = glass.tween();
    glass.flight.move(movePosition, firstLegTime).call([&glass] { glass.serveAuto(); }).move({}, timeToReach);
}

void Holder::placeFoodOnPosition(Product& food) {
    if (!isForFries()) SoundManager::cakeOrPiePlaceSound();
    food.node().tapTarget = isForFries();
    food.growth = food.tween().scale(1, foodGrowthTime);
    // The offer comes after both legs: with a `timeToReach` of 0.3 that is 0.5 s, where a glass is
    // offered after 0.2 s.
    food.flight = food.tween().move(movePosition, firstLegTime).move({}, timeToReach).call([&food] {
        food.node().tapTarget = true;
        food.serveAuto();
    });
}

void Holder::serveItemAuto() {
    if (itemOnPlace) itemOnPlace->serveAuto();
}

void Holder::autoServePowerUpisActive() {
    if (itemOnPlace) itemOnPlace->autoServePowerUpisActive();
}

void Holder::doFreeSpaces() {
    // A portion already sent is left alone, so that its flight to the customer can finish.
    if (itemOnPlace && !itemOnPlace->isSentToCustomer) itemOnPlace->deleteObject();
}

} // namespace saltmarrow
