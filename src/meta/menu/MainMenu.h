// Switches the "Main Menu" scene between its title screen and the map. The scene always opens on the map.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class Dialog;
class LevelManager;
class LoadingScreen;

class MainMenu : public Component {
public:
    Link<Node> mainMenuScreen, levelSelectionScreen;
    Link<LevelManager> levelManager;

    void clickOnPlayButton();
    void clickOnHomeButton();

    void onStart() override;
};

/// A world's card on the title screen.
class NewWorld : public Component {
public:
    int needKeys = 0;
    /// Counted from 0.
    int worldNumber = 0;
};

/// Opens the map at a card's world, behind the loading screen.
class ActiveNewWorld : public Component {
public:
    Link<MainMenu> mainMenu;
    Link<LoadingScreen> loading;
    /// The mark on each card; that of the world last opened shows.
    Links<Node> worlds;

    void loadWorld(Link<NewWorld> card);
    /// Five gems, once.
    void unlockWorld();

private:
    Routine loadSelectedWorld(int worldNumber);
};

/// The page about what is still to come, at the end of the road.
class ComingUpThings : public Component {
public:
    Link<Dialog> pageToOpen;
    /// Draws the eye until the page has been opened; may be absent.
    Link<Animation> animatorToOFF;

    void tapOnOpenPage();
    void clickOnCrossButtonOfPage();
};

} // namespace saltmarrow
