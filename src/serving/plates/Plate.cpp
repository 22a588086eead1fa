#include "serving/plates/Plate.h"

#include "core/data/StoredValue.h"
#include "core/kitchen/Tutorial.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

bool Plate::accepts(const Route& route) const {
    if (isLocked || isBinned || holds(route.slot) || (isSentToCustomer && !route.catchesUp)) return false;
    switch (route.needs) {
    case Route::Needs::Nothing: return true;
    case Route::Needs::Bun: return holds(PlateSlot::Bun);
    case Route::Needs::Main: return holds(PlateSlot::Main);
    case Route::Needs::BothParts: return holds(PlateSlot::Main) && holds(PlateSlot::Second);
    }
    return false;
}

void Plate::upgradeItems() {
    if (!isLocked || !isUnlocked(rules.unlockPrefix, unlockedNumber)) return;
    isLocked = false;
    node().show();
    lockOfPlate->hide();
}

void Plate::doFreePlates() {
    filled.reset();
    parentOfItems->destroyChildren();
}

void Plate::receive(PlateSlot slot) {
    fill(slot);
    SoundManager::itemTapSound();
    if (rules.idOnPlacing && (slot == PlateSlot::Main || slot == PlateSlot::Second))
        Tutorial::sendIDForTutorial(rules.idOnPlacing);
}

void Plate::tellTutorialOfTap() {
    if (store().isSet(rules.tutorialFlag)) Tutorial::offTutorial();

    const PlateRules::Sequel& sequel = rules.afterTap;
    if (!sequel.id || (sequel.onlyAfter && !store().isSet(sequel.onlyAfter))) return;
    tween().wait(sequel.delay).call([id = sequel.id] { Tutorial::sendIDForTutorial(id); });
}

} // namespace saltmarrow
