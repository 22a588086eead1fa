/*
 * Turns a tap or an automatic serve into one portion for the plate manager, using the name, price
 * and picture fixed by upgradeItem().
 */
#include "serving/addons/AddOn.h"

#include "core/kitchen/Tutorial.h"
#include "core/screens/SoundManager.h"
#include "serving/plates/PlateManager.h"

namespace saltmarrow {

AddOn::AddOn(AddOnKind kind) : rules(rulesOf(kind)) {
    nameOfItem = rules.nameOfItem;
}

void AddOn::upgradeItem() {
    DoActiveItems();
    level = static_cast<std::size_t>(upgradeLevel(rules.levelPrefix));
    showRawImage();
    plateImage = ProductsGame::getSprite(nameOfItem);
    // The surcharge lets rows share a base price: lobster oranges cost the tomato salad price plus
    // 15.
    priceOfItem = rules.price.get() + rules.surcharge;
}

void AddOn::clickOnItem() {
    if (!isClickable || isBusy()) return;
    Tutorial::offTutorial();
    // The handle is what isBusy() checks, so an override of prepare() that waits blocks further
    // taps until it ends.
    restart(preparing, prepare());
}

void AddOn::autoServe() {
    Tutorial::offTutorial();
    handOver();
}

Routine AddOn::prepare() {
    handOver();
    co_return;
}

void AddOn::handOver() {
    plateManager->adAdOn({nameOfItem, priceOfItem, plateImage}, rules.route, node());
}

void AddOn::playPreparingSound() const {
    if (isInstantCookOn)
        SoundManager::sparckleSound();
    else
        SoundManager::choppingSound();
}

} // namespace saltmarrow
