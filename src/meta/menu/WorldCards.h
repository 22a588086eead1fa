// The world cards of the title screen, and the way from a card into its world on the map.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class LoadingScreen;
class MainMenu;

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

} // namespace saltmarrow
