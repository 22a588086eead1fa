#include "serving/plates/StagingPlate.h"

#include "serving/plates/PlateManager.h"

namespace saltmarrow {

void StagingPlate::placeItem(const Portion& portion, PlateSlot slot) {
    receive(slot);
    held = portion;
    parentOfItems->addImage(portionImage, {}, portion.nameOfItem);
}

void StagingPlate::onTap() {
    if (!holds(PlateSlot::Main) || !isClickable) return;
    tellTutorialOfTap();
    if (plateManager->place(held, routeFrom(rules.kind))) doFreePlates();
}

} // namespace saltmarrow
