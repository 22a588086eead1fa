/*
 * Calls the set-up functions one after another, services first and the save warning last, and
 * keeps no state itself.
 */
#include "scenes/GameScenes.h"

#include "scenes/SaveWarning.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/menu/Menu.h"
#include "scenes/services/Services.h"
#include "scenes/shop/ShopScenes.h"

namespace saltmarrow {

void setUpGame() {
    addServices();
    defineMenuScenes();
    defineDownloadedScenes();
    defineKitchenScenes();
    setUpStoreSheet();
    addSaveWarning();
}

} // namespace saltmarrow
