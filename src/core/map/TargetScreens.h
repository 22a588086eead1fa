// The three screens between the map and a kitchen (for levels, buffets and bonus levels) and their play button.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class LevelManager;
class TargetCard;

/// The mark on the upgrade button. It throbs while an upgrade is recommended, and hides otherwise.
class ExclaimationAnimationHandler : public Component {
public:
    Link<LevelManager> levelManager;
    Link<Animation> animationOfUpgradeButton;

    void shouldUpgradeButtonAnimate();
};

class TargetScreens : public Component {
public:
    static constexpr Pop opening{0.9F, 0.2F, 0.75F, 0.2F};
    static constexpr int bonusPriceInGems = 5;

    Link<LevelManager> levelManager;
    Link<Dialog> targetScreen, targetScreenBuffet, ObjectiveScreen;
    Link<TargetCard> card;
    Link<Node> playButton, upgradeButton;
    /// Where the play button goes to make room for the upgrade button.
    Vec2 placeOfPlayButton;
    Link<ExclaimationAnimationHandler> exclamation;

    // Hints, most of them shown once.
    Link<Node> targetContent, LevelObjectivePopup, targetScreenTutorial, upgradeHand, targetScreenBoostTutorial, arrows;

    Links<Node> bonusLevelPictures;
    /// The two prices on the objective screen.
    Link<Node> playButtonEnergy, playButtonGems;

    /// The level last shown; 0 before the first.
    int levelNumber = 0;

    // Each shows the record that ItemsEconomy holds.
    void showTargetScreen();
    void showTargetScreenBuffet();
    /// `num` is 1 or 2.
    void showObjectiveScreen(int num);
    /// Shows the screen again when the player asked to replay, and has the energy.
    void reopenAfterReplay();

    void hideTargetScreen();
    void hideTargetScreenBuffet();
    void hideObjectiveScreen();

    void clickOnPlayButtonOfTargetScreen();
    void clickOnUpgradeButton();
    void clickOnShowTargetContent();

private:
    void commonDataOfTargetScreen();
    void offerUpgrades();
    void showHints();
    void HideTargetContent() { targetContent->hide(); }
    void DisableArrow() { arrows->hide(); }
    Routine Load();

    Handle hidingContent;
    bool isLaunching = false;
};

} // namespace saltmarrow
