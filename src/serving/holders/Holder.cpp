#include "serving/holders/Holder.h"

#include "core/kitchen/Tutorial.h"
#include "serving/holders/Product.h"
#include "stations/machines/MachineKinds.h"

namespace saltmarrow {

void Holder::upgradeItem() {
    if (isUnlocked(traitsOf(kind).dish.unlockKey, unlockedNumber)) unlock();
    lock->setActive(isLocked);
}

void Holder::unlock() {
    isLocked = false;
    lock->hide();
}

void Holder::placeOnPosition(Product& item) {
    const MachineTraits& maker = traitsOf(kind);
    const bool isGlass = maker.refillsItself;
    const bool landsFirst = !isGlass && kind != MachineKind::Fryer;
    if (maker.tutorialWhenPlaced) Tutorial::sendIDForTutorial(maker.tutorialWhenPlaced);
    if (landsFirst) SoundManager::cakeOrPiePlaceSound();

    itemOnPlace = item;
    item.holder = this;
    item.node().setParent(node());
    item.node().tapTarget = !landsFirst;
    item.growth = item.tween().scale(1, isGlass ? glassGrowthTime : foodGrowthTime);

    const auto arrive = [&item] {
        item.node().tapTarget = true;
        item.serveAuto();
    };
    item.flight = item.tween().move(movePosition, firstLegTime);
    if (isGlass)
        item.flight.call(arrive).move({}, timeToReach);
    else
        item.flight.move({}, timeToReach).call(arrive);
}

void Holder::serveItemAuto() {
    if (itemOnPlace) itemOnPlace->serveAuto();
}

void Holder::autoServePowerUpisActive() {
    if (itemOnPlace) itemOnPlace->autoServePowerUpisActive();
}

void Holder::doFreeSpaces() {
    if (itemOnPlace) itemOnPlace->deleteObject();
}

} // namespace saltmarrow
