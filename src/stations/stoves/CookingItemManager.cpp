/*
 * Passes the requests of the foods on to the stove and plate managers, which it reaches through
 * gameManager, so that CookingItem needs to know neither. That link must be set before the first
 * upgrade or tap.
 */
#include "stations/stoves/CookingItemManager.h"

#include "core/kitchen/GameManager.h"
#include "serving/plates/PlateManager.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

void CookingItemManager::upgradeMeat() {
    for (const auto& item : cookingItems) item->upgradeItem();
}

void CookingItemManager::assignMeatToStove(CookingItem& item) {
    gameManager->stoveManager->placeItemOnStove(item);
}

void CookingItemManager::placeMeatInPlate(CookingItem& meat) {
    gameManager->plateManager->placeCookingItemInPlate(meat);
}

// Called once a burnt copy has landed. The one item is reported twice: under its status number as
// a side target, and towards the bin bonus.
void CookingItemManager::itemIsInBin(int number) {
    gameManager->setSideTargetStatus(number);
    gameManager->countBonusBin();
}

void CookingItemManager::changePLateImage() {
    gameManager->plateManager->changePLateImage();
}

} // namespace saltmarrow
