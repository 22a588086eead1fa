// Switches the "Main Menu" scene between its title screen and the map. The scene always opens on the map.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class LevelManager;

class MainMenu : public Component {
public:
    Link<Node> mainMenuScreen, levelSelectionScreen;
    Link<LevelManager> levelManager;

    void clickOnPlayButton();
    void clickOnHomeButton();

    void onStart() override;
};

} // namespace saltmarrow
