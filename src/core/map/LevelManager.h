// The map's controller: draws the road from the stored progress, and leads into the four worlds. The screens before a
// level are TargetScreens, and everything that pops up is MapPopups.
#pragma once

#include "core/map/LevelProgress.h"
#include "core/map/MapFeatures.h"
#include "engine/Engine.h"

namespace saltmarrow {

class LevelStone;
class MainMenuUI;
class MapPopups;
class TargetScreens;

/// It starts only once the player has answered the consent dialog.
class LevelManager : public Component {
public:
    /// Announces something new in the kitchen, until that level or a later one has been played.
    struct Badge {
        int level;
        Link<Node> picture;
    };
    struct Building {
        Link<Node> site, restaurant;
        Link<Label> stars;
        Link<Node> celebration;
    };

    static inline Link<LevelManager> instance;

    Link<MainMenuUI> mainMenuUi;
    Link<MapPopups> popups;
    Link<TargetScreens> targetScreens;
    MapFeatures features;

    /// In level order.
    Links<LevelStone> level;
    std::vector<Badge> unlockedItemList;
    /// Of worlds 2, 3 and 4.
    std::vector<Building> buildings;
    /// What covers each bonus button until its level has been played.
    std::vector<Badge> bonusLocks;
    Link<ScrollView> scrolView;
    Link<Label> starCount;

    // The popup of a world that is still shut.
    Links<Node> levelsImages;
    Link<Label> starsText, starsInText;

    /// Counts new stars, redraws the map, scrolls to the level to play next and may reopen the target screen.
    void playAnimationsOfLevel();
    /// Unlocks the level after this one and redraws; only once.
    void LoadingScreen(int levelNumber);

    // Worlds are numbered from 1.
    /// Travels along the map to the world, then enters it.
    void ShowScrollPointFoodFactory(int world);
    /// Selects the world and enters it.
    void ShowUnlockResturentPopupMachineUnderConstruction(int world);
    /// Plays the selected world's current level, or shows how many stars it still needs.
    void ShowUnlockResturentPopup();
    /// Travels from the start of the map to the selected world, then enters it.
    void MoveScrollView();
    /// Brings the stone into view, and again a second later unless the player or a journey has moved the map since.
    void changeScrollValue(const LevelStone& stone);
    void showWorld(int world);

    void addGems(int gems);
    void addCoins(int coins);

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    void collectStars();
    void showBuildings();
    void ActivateBuilding();
    void ClickOnPlayLevelScrollableCallback();
    Routine WaitAndPrint(double waitTime);
    Routine changeValueOfScrollOnMap(int world);
    Routine changeValueOfScroll(Vec2 place);
    LevelStone& stoneOf(int levelNumber) const;

    int levelSelectedIndex = 1;
    Handle coroutine, secondScroll;
    bool isPressed = false;
};

} // namespace saltmarrow
