// The end of a level: shows one of the three results screens, grants or charges what the level came to, and sends the
// player back to the map. A level ends once; whatever is reported after that is ignored.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class GameManager;

class GameComplete : public Component {
public:
    enum Reward { Coins, Gems, Keys, ComboBonus, rewardCount };

    /// What all three screens have.
    struct Screen {
        Link<Dialog> dialogue;
        Link<Label> levelText;
        /// Its parent is the video button.
        Link<Label> watchVideoText;
        Link<Image> sideTarget, targetImage;
        /// The amount reached, on the screens of a loss.
        Link<Label> reachedText;
    };

    Link<GameManager> gameManager;
    Screen levelCompleteScreen, levelFailScreen, levelOverScreen;
    /// By task, and by side-rule code.
    std::vector<Sprite> targetImageSprite, sideTargetSprite;

    Link<Node> levelAppriciationDialogue, GirlAnim;
    Vec2 levelAppriciationEnd, GirlEnd;
    std::array<Link<Node>, rewardCount> combinationOfReward;
    Link<Label> totalCoinsText, gemsText, keyText, comboText, LCContinueBtnText;
    /// One for each sub-level of the level.
    Links<Node> stars;
    Links<Node> nextButtons, starsParticles;

    /// By reason: burnt, binned, angry. A missed target has no banner, and the plain picture shows.
    Links<Node> LevelFailreason;
    Link<Node> plainFailPicture;
    Link<Label> targetTextForLevelFail, adviceText, targetGemsTextForLevelover;

    void levelCompleted();
    /// For one of GameManager's FailReasons.
    void levelFailed(int reason);
    /// The end of a bonus level.
    void levelOver();

    void RewardedVideoComplete();

    void clickOnWatch();
    void calickOnSkipLevelWatchVedio();
    void clickOnReplay();
    void clickOnHome();
    void clickOnNext();
    /// Stops game time after `wait` seconds.
    Routine stopGame(int wait);

private:
    /// False when the level has ended before.
    bool endLevel();
    void ShowLevelCompletePopup();
    Routine countRewards();
    Routine countCoins(int from, int total);
    Routine revealRow(Reward row, Link<Label> label, std::string text);
    void chargeForLoss();
    void showLoss(const Screen& screen);
    void returnToMap(bool shouldLevelScreenActive);

    bool ended = false;
    bool isRewarededVideoWatched = false;
};

} // namespace saltmarrow
