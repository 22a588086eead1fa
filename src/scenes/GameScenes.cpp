#include "scenes/GameScenes.h"

#include "engine/Engine.h"

namespace saltmarrow {

void setUpGame() {
    scenes().define(firstSceneName, [](Node& root) {
        root.addImage("splash/backdrop");
        root.addImage("splash/logo", {0, 160});
    });
}

} // namespace saltmarrow
