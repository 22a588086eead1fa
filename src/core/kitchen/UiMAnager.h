// The kitchen's display: the controller's way to the clock, the target and the combo, and the player's way to pause
// and to leave the level.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class Combo;
class GameManager;
class TargetedScript;
class TimerOrCustomer;

class UiMAnager : public Component {
public:
    Link<GameManager> gameManager;
    Link<TargetedScript> targetedScript;
    Link<TimerOrCustomer> timerOrCustomer;
    Link<Combo> combo;
    Link<Dialog> pauseDialogue, energyDialogue;
    Link<Node> girlPopup, loading;
    Link<Image> fillLoadingImage;
    Link<Label> texts;
    /// The picture of a switch that is on, then of one that is off.
    std::array<Link<Node>, 2> soundOnOf, musicOnOf;

    /// Icon 0 runs a clock of that many seconds; icon 1 counts that many customers.
    void setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget);
    void setTotalTarget(int currentTask, int targetTotal, int sideTarget);
    void updateTargetedBar(int numberForUpdateBar);
    void descreaseCustomerCounter();
    void stopTimer();
    void addSecondsTime();
    void decreaseCustomer();
    void timeEndOfLevel();
    void adComboCoins(int coins, Node& pos);
    int getComboCoins() const;

    void clickOnPauseButton();
    void clickOnContineuButton(Link<Dialog> dialogue);
    void clickOnExitButton();
    void clickOnYesEnergyButton();
    void clickOnToggleSound();
    void clickOnToggleMusic();
    void OnGirlPopupClicked();
    /// For play that stops while a pause is still opening: the verdict takes its place.
    void cancelPause();

    /// Leaves for the map.
    void loadScene(int number = 0);
    bool isLeaving() const { return leaving; }

    void onCreate() override;
    void onStart() override;
    void onBackKey() override;
    void onDestroy() override;

private:
    void DeactivateCombos();
    void showSwitches();
    Routine preloadMap();
    /// Puts up the loading cover and gives it a frame to be drawn in.
    Routine Load();
    Routine switchToMap();

    std::shared_ptr<SceneLoad> asyncOperation;
    bool leaving = false;
};

} // namespace saltmarrow
