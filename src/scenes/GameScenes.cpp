#include "scenes/GameScenes.h"

#include "scenes/SaveWarning.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

void setUpGame() {
    defineMenuScenes();
    defineKitchenScenes();
    addSaveWarning();
}

} // namespace saltmarrow
