// Energy: its counter on the map, the countdown that refills it all at once, and buying it for gems.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class MainMenuUI;

class EnergyHandler : public Component {
public:
    /// Full energy.
    static constexpr int energyBuyAndAdd = 5;
    /// Minutes for each missing unit.
    static constexpr int energyRefillTimer = 10;
    static constexpr int gemsPerEnergy = 5;

    Link<MainMenuUI> mainMenuUI;
    Link<Animation> energyForShowOnBar;
    /// The countdown takes the place of the count while there is no energy.
    Link<Label> textForEnergy, textForEnergyTimer;

    Link<Dialog> energyBuyDialogue;
    Link<Node> buyButtonOfBuyEnergy, EnergyRewardedAvailibiltyParent, fullEnergyText;
    Link<Label> energyBuyInfo, textForEnergyRefillTimer;
    /// One for each unit, lit while the player has it.
    Links<Node> units;

    /// Gives a new player full energy, and takes the time spent away off the countdown.
    void calculateEnergy();
    void showEnergy();
    /// Shows the count, not the countdown.
    void showEnergyOnScreen();
    /// Ends the countdown and fills the energy.
    void FullEnergy();
    void saveEnergyValuesOnApllicationQuit() const;

    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    /// The dialog's cross; the buy button closes it the other way.
    void clickOnCloseButton();
    /// Swells the dialog a little and hides it with its dim layer.
    static void clickOnCrossOfDialogues(Link<Dialog> dialogue);

    void onPause(bool paused) override { paused ? saveEnergyValuesOnApllicationQuit() : calculateEnergy(); }
    void onQuit() override { saveEnergyValuesOnApllicationQuit(); }
    void onDestroy() override { saveEnergyValuesOnApllicationQuit(); }

private:
    void calculateTimerForRefillEnergy();
    Routine countDown();
    void coomonthingsOnEnergyTimerUp();
    void setFullEnergy();
    void SetFullEnergyUIAdjustment();
    void showOffer();
    void closeEnergyDialogue();

    int minForCountDown = 0, secForCountDown = 0;
    /// Whole minutes since the countdown was last worked out.
    int minDiffForAddingEnergytime = 0;
    Handle countdown;
};

} // namespace saltmarrow
