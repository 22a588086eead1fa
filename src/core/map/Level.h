// A button that leads to a level: a stone on the road, a buffet table or a bonus button.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class LevelManager;

class Level : public Component {
public:
    Link<LevelManager> levelManager;
    /// A bonus button has the number of the level it replays.
    int levelNumber = 0;
    /// Stars needed.
    int requiredKeys = 0;
    bool isBonusLevel = false;

    /// The sub-level to play next, from 1; 4 when none is left.
    int subLevelNumbers() const;
    bool checkIsLevelOpen() const;
    /// Whether the road has come this far.
    bool isReached() const;

    /// The tap: opens the level's screen, or says why not.
    void selectLevel();

    // These open the target screen without the road having to lead here, for the first launch and for each restaurant.
    bool PlayByDefaultLevel1() { return playDirectly(); }
    void PlayLevelbetween1to10() { playDirectly(); }
    void PlayByDefaultLevel11to40() { playDirectly(); }
    void PlayByDefaultLevel41to80() { playDirectly(); }
    void PlayByDefaultLevel81to120() { playDirectly(); }

private:
    /// False when the level cannot be played now.
    bool playDirectly();
    bool isBarred() const;
    /// Reads the level's record and stores the choice.
    bool choose() const;
};

/// How a level on the road looks.
class LevelStone : public Level {
public:
    Link<Image> selfImage;
    Sprite lockImage, unlockLevelStone, completeLevelStone;
    Link<Label> text;
    /// Its children are the three stars.
    Link<Node> starParent;
    /// The ring, sparkles and pin of a level that waits to be played; a stone that needs them takes a copy.
    Link<Node> highlightTemplate;
    /// Only a level that asks for more stars than the one before it has this sign.
    Link<Label> keyStatus;
    Links<Node> nextKeyDoor;
    Link<Node> keyObject;
    std::array<Vec2, 2> keyMovePosition;

    /// Draws the stone from the stored progress.
    void playAnimations();
    Routine keyAddAnimation();

private:
    void showHighlight(bool wanted);

    Link<Node> highlight;
};

} // namespace saltmarrow
