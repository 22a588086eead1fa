/*
 * Passes level-start upgrades, instant cooking and automatic serving on to the add-ons, grouped by
 * family.
 */
#include "serving/addons/AddOnManager.h"

#include "serving/addons/AddOn.h"

namespace saltmarrow {

void AddOnList::upgradeAll() {
    for (const Link<AddOn>& addOn : members) addOn->upgradeItem();
}

void AddOnList::hurryAll() {
    for (const Link<AddOn>& addOn : members) addOn->activeInstantCooking();
}

void AddOnList::disableTouch() {
    for (const Link<AddOn>& addOn : members) addOn->disableTouch();
}

void AddOnList::enableTouch() {
    for (const Link<AddOn>& addOn : members) addOn->enableTouch();
}

void AddOnList::autoServe(AddOnKind kind) {
    // The kind must belong to this list's family, or nothing is sent. That is why the vegetables'
    // adAdOn4InPlateAuto() asks for AdOn2: AdOn4 is a sauce.
    for (const Link<AddOn>& addOn : members)
        if (addOn->rules.kind == kind) addOn->autoServe();
}

void AddOnManager::add(AddOn& addOn) {
    // Each add-on goes into two lists, the common one and its family's, and the passes here go
    // through the family's.
    addOns.emplace_back(addOn);
    listOf(addOn.rules.family).members.emplace_back(addOn);
}

void AddOnManager::upgradeItems() {
    vegitableManager.upgradeVegitable();
    sauceManager.upgradSauce();
    sweetManager.upgradItems();
}

void AddOnManager::activeInstantCooking() {
    vegitableManager.activeInstantCooking();
    sauceManager.instantCookPowerUp();
}

AddOnList& AddOnManager::listOf(AddOnFamily family) {
    switch (family) {
    case AddOnFamily::Vegitables: return vegitableManager;
    case AddOnFamily::Sauce: return sauceManager;
    // Sweets leave the switch for the return below, which gives the function a result on every
    // path.
    case AddOnFamily::Sweets: break;
    }
    return sweetManager;
}

} // namespace saltmarrow
