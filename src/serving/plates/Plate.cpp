/*
 * Tracks which slots of a plate are filled and decides whether a route may add to it. The filled
 * flags and the pictures under the parent node describe the same contents, so they are cleared
 * together.
 */
#include "serving/plates/Plate.h"

#include "core/data/StoredValue.h"
#include "core/kitchen/Tutorial.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

bool Plate::accepts(const Route& route) const {
    // A plate already on its way to a customer still takes a route that catches up, but a binned
    // one takes nothing.
    if (isLocked || isBinned || (isSentToCustomer && !route.catchesUp)) return false;
    switch (route.needs) {
    case Route::Needs::Nothing: return !holds(route.slot);
    case Route::Needs::Bun: return holds(PlateSlot::Bun) && !holds(route.slot);
    case Route::Needs::Main: return canAdOnAdded(route.slot);
    // With a main but no second part the plate refuses; with both it accepts, provided the route's
    // own slot is empty.
    case Route::Needs::BothParts: return canAdOnAdded(route.slot) && holds(PlateSlot::Second);
    }
    return false;
}

void Plate::upgradeItems() {
    // A plate that is already open returns here, so repeated calls change nothing.
    if (!isLocked || !isUnlocked(rules.unlockPrefix, unlockedNumber)) return;
    isLocked = false;
    node().show();
    lockOfPlate->hide();
}

void Plate::removeItems() {
    filled.reset();
    parentOfItems->destroyChildren();
}

void Plate::commonThings(PlateSlot slot) {
    fill(slot);
    SoundManager::itemTapSound();
    if (rules.idOnPlacing && (slot == PlateSlot::Main || slot == PlateSlot::Second))
        Tutorial::sendIDForTutorial(rules.idOnPlacing);
}

void Plate::tellTutorialOfTap() {
    if (store().isSet(rules.tutorialFlag)) Tutorial::offTutorial();
    rules.afterTap.send(*this);
}

} // namespace saltmarrow
