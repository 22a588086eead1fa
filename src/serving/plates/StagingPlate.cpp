/*
 * Keeps a copy of the portion laid here, shows it with portionImage instead of its own picture,
 * and clears the plate only after a dish accepts it.
 */
#include "serving/plates/StagingPlate.h"

#include "serving/plates/PlateManager.h"

namespace saltmarrow {

void StagingPlate::placeItem(const Portion& portion, PlateSlot slot) {
    commonThings(slot);
    held = portion;
    parentOfItems->addImage(portionImage, {}, portion.nameOfItem);
}

void StagingPlate::onTap() {
    if (!holds(PlateSlot::Main) || !isClickable) return;
    tellTutorialOfTap();
    if (plateManager->placeStagedItem(held, rules.kind)) removeItems();
}

} // namespace saltmarrow
