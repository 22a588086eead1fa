#include "scenes/GameScenes.h"

#include "scenes/kitchen/Kitchen.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

void setUpGame() {
    defineMenuScenes();
    defineKitchenScenes();
}

} // namespace saltmarrow
