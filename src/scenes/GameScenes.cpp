#include "scenes/GameScenes.h"

#include "engine/Engine.h"
#include "scenes/kitchen/Kitchen.h"

namespace saltmarrow {

void setUpGame() {
    defineKitchenScenes();
    scenes().define(firstSceneName, [](Node& root) {
        root.addImage("splash/backdrop");
        root.addImage("splash/logo", {0, 160});
    });
}

} // namespace saltmarrow
