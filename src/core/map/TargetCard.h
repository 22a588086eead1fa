// Shows what a sub-level asks for: its number, the stars so far, the target, the clock and the side rule.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

struct LevelRecord;

class TargetCard : public Component {
public:
    Link<Label> textForLevelNumber, targetText, timerText, notificationText;
    /// By world.
    Links<Node> restaurants;
    Links<Image> levelCounterStars;
    Links<Node> keysOnLevelTarget;
    Link<Image> fillerOfLevelCounter;
    /// Not yet won, and won.
    std::array<Sprite, 2> levelCounterStarSprite;

    // A tile each; those that the level needs are laid out in a row.
    Link<Node> target, timer, sideTarget;
    float tileSpacing = 0;
    Link<Image> sideTargetImage;
    /// Coins, dishes, thumbs up.
    Links<Node> targetedIcons;
    /// By side rule; the first is unused.
    std::array<Sprite, 4> sideTargetImages;
    /// Explains the target when its tile is tapped.
    Link<Label> targetExplanation;

    void show(const LevelRecord& record);

private:
    void showTarget(const LevelRecord& record);
    void layOutTiles();
};

} // namespace saltmarrow
