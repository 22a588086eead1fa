#include "serving/addons/AddOnManager.h"

#include "serving/addons/AddOn.h"

namespace saltmarrow {

void AddOnManager::upgradeItems() {
    for (const Link<AddOn>& addOn : addOns) addOn->upgradeItem();
}

void AddOnManager::activeInstantCooking() {
    for (const Link<AddOn>& addOn : addOns) addOn->activeInstantCooking();
}

void AddOnManager::adAdOnInPlateAuto(AddOnKind kind) {
    for (const Link<AddOn>& addOn : addOns)
        if (addOn->rules.kind == kind) addOn->autoServe();
}

void AddOnManager::setClickable(bool clickable) {
    for (const Link<AddOn>& addOn : addOns) addOn->isClickable = clickable;
}

} // namespace saltmarrow
