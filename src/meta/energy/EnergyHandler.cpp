/*
 * Runs the refill of energy: when the count changes, a countdown is worked out from the missing
 * units, and at its end all of them come back at once. The time left lives in two fields while the
 * game runs and in the store, with the moment of saving, while it does not. calculateEnergy brings
 * it back and passes on to showEnergy, which redraws and starts the countdown again. Buying and
 * rewards end in the same refill as the countdown.
 */
#include "meta/energy/EnergyHandler.h"

#include "core/data/ItemsEconomy.h"
#include "core/screens/SoundManager.h"
#include "meta/energy/StoredTime.h"
#include "meta/localisation/LocalizedText.h"
#include "meta/menu/MainMenuUI.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

using namespace GameConstants;

namespace {
constexpr int secondsPerMinute = 60;
constexpr Pop shopOpening{0.9F, 0.3F, 0.75F, 0.5F, Ease::OutElastic};
constexpr Pop crossClosing{1.2F, 0.2F, 1, 0.2F};

int energy() {
    return ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get();
}

int missingEnergy() {
    // More than full energy counts as none missing, which keeps the price and the countdown from
    // going negative.
    return std::max(0, EnergyHandler::energyBuyAndAdd - energy());
}

int cost() {
    // With 2 units left, 3 are missing and the price is 15 gems.
    return EnergyHandler::gemsPerEnergy * missingEnergy();
}

bool canPay() {
    return ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get() >= cost();
}

int secondsSince(Key moment) {
    return secondsSinceMillisecond(storedTime(moment));
}
} // namespace

void EnergyHandler::calculateEnergy() {
    if (store().firstTime(firstTimeGiveAssets)) ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.add(energyBuyAndAdd);
    if (store().isSet(isTimerRunningForEnergy)) {
        minDiffForAddingEnergytime = store().isSet(isEnergyTimeInMiliSecondsStoreForDifference)
                                         ? secondsSince(energyTimeInMiliSecondsForDifference) / secondsPerMinute
                                         : 0;
        // The countdown can be saved at 0 minutes and -1 seconds, during its last wait, hence the
        // lower bound.
        const int saved = std::max(0, store().getInt(energyTimeToStore));
        // With 754 seconds saved and 200 spent away, 554 are left, or 9 minutes and 14 seconds. A
        // longer absence leaves zero, and countDown then refills after one second.
        const int left = std::max(0, saved - secondsSince(energyTimeInMiliSecondsToStore));
        minForCountDown = left / secondsPerMinute;
        secForCountDown = left % secondsPerMinute;
    }
    showEnergy();
}

void EnergyHandler::showEnergy() {
    // Otherwise a second countdown would run beside the first, both taking seconds off the same
    // fields.
    countdown.stop();
    const bool empty = energy() == 0;
    if (empty) {
        textForEnergy->node().hide();
        textForEnergyTimer->node().show();
    } else {
        showEnergyOnScreen();
    }
    showOffer();
    if (missingEnergy() == 0) return;

    // The countdown is worked out anew only when the count differs from the one last stored, so a
    // mere redraw does not put the refill off. At zero a flag stands in for that comparison until
    // FullEnergy clears it.
    const bool hasDropped =
        empty ? store().firstTime(isCurrentTimeSavedForEnergy) : energy() != store().getInt(energyDownStatus);
    if (!empty) store().setInt(energyDownStatus, energy());
    if (hasDropped) calculateTimerForRefillEnergy();
    countdown = run(countDown());
}

void EnergyHandler::showEnergyOnScreen() {
    energyForShowOnBar->play();
    textForEnergy->text = std::to_string(energy());
    textForEnergy->node().show();
    textForEnergyTimer->node().hide();
}

void EnergyHandler::calculateTimerForRefillEnergy() {
    // With 2 units missing and 4 minutes already counted, 16 remain. The seconds carry on as they
    // were, unless the minutes fall below zero.
    minForCountDown = energyRefillTimer * missingEnergy() - minDiffForAddingEnergytime;
    if (minForCountDown < 0) minForCountDown = secForCountDown = 0;
    storeTimeNow(energyTimeInMiliSecondsForDifference);
    store().setInt(isEnergyTimeInMiliSecondsStoreForDifference, 1);
    // Has to be set before the save below, which does nothing while no timer is running.
    store().setInt(isTimerRunningForEnergy, 1);
    // Saved at once, so that the countdown also survives a game that is killed.
    saveEnergyValuesOnApllicationQuit();
}

Routine EnergyHandler::countDown() {
    // The body runs at least once, so a countdown restored at zero still ends in a refill.
    do {
        textForEnergyTimer->text = fmt::format("{}:{}", minForCountDown, secForCountDown);
        textForEnergyRefillTimer->text = " : " + textForEnergyTimer->text;
        --secForCountDown;
        co_await realSeconds(1);
        // Borrows a minute when the seconds run out: 10:0 is followed by 9:60, and 9:1 by 8:60.
        // The loop ends once there is no minute left to borrow.
        if (minForCountDown > 0 && secForCountDown <= 0) {
            --minForCountDown;
            secForCountDown = secondsPerMinute;
        }
    } while (secForCountDown > 0);
    coomonthingsOnEnergyTimerUp();
}

void EnergyHandler::coomonthingsOnEnergyTimerUp() {
    setFullEnergy();
    mainMenuUI->showGems();
}

void EnergyHandler::setFullEnergy() {
    SoundManager::itemUnlockSound();
    FullEnergy();
}

void EnergyHandler::FullEnergy() {
    for (Key flag : {isEnergyTimeInMiliSecondsStoreForDifference, isTimerRunningForEnergy, isCurrentTimeSavedForEnergy,
                     differenceMinSavedForEnergy})
        store().setInt(flag, 0);
    // Leftover seconds would be carried into the next countdown, which sets only its minutes.
    minForCountDown = secForCountDown = minDiffForAddingEnergytime = 0;
    ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.add(missingEnergy());
    // showEnergy returns before storing a full count, so it is done here. If 4 were still stored,
    // spending one unit of 5 would look like no change, and no new countdown would be worked out.
    store().setInt(energyDownStatus, energy());
    showEnergy();
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() const {
    if (!store().isSet(isTimerRunningForEnergy)) return;
    storeTimeNow(energyTimeInMiliSecondsToStore);
    // A countdown at 12 minutes and 34 seconds is stored as 754, next to the moment from which
    // calculateEnergy measures the absence.
    store().setInt(energyTimeToStore, minForCountDown * secondsPerMinute + secForCountDown);
}

void EnergyHandler::SetFullEnergyUIAdjustment() {
    textForEnergyRefillTimer->text = " : ---";
    fullEnergyText->show();
    buyButtonOfBuyEnergy->hide();
}

void EnergyHandler::showOffer() {
    const bool full = missingEnergy() == 0;
    EnergyRewardedAvailibiltyParent->setActive(!full);
    for (int i = 0; const Link<Node>& unit : units) unit->setActive(i++ < energy());
    if (full) return SetFullEnergyUIAdjustment();
    fullEnergyText->hide();
    buyButtonOfBuyEnergy->show();
    // The same test decides what the button does, so a price means that a press will buy, and the
    // word that it will open the gem shop.
    if (canPay())
        energyBuyInfo->text = std::to_string(cost());
    else
        setText(*energyBuyInfo, "Buy");
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    // Brings the price up to date before the dialog appears, since gems may have changed since the
    // last redraw.
    showOffer();
    energyBuyDialogue->open({1.1F, 0.3F, 1, 1.5F, Ease::OutElastic});
    CustomAnalytics::logDesignEvent("get_energy_opened");
}

void EnergyHandler::clickOnBuyEnergyButton() {
    if (!energyBuyDialogue->isOpen()) return;
    if (canPay()) {
        // The gems have to go first: once the energy is full, cost() is zero.
        ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(cost());
        coomonthingsOnEnergyTimerUp();
    } else {
        mainMenuUI->openShop(ShopTab::Gems, shopOpening);
    }
    closeEnergyDialogue();
    CustomAnalytics::logDesignEvent("buy_energy_from_diamond");
}

void EnergyHandler::clickOnCloseButton() {
    clickOnCrossOfDialogues(energyBuyDialogue);
    CustomAnalytics::logDesignEvent("get_energy_closed");
}

void EnergyHandler::clickOnCrossOfDialogues(Link<Dialog> dialogue) {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    dialogue->close(crossClosing);
}

void EnergyHandler::closeEnergyDialogue() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    energyBuyDialogue->close({0.9F, 0.3F, 0.9F, 0.3F, Ease::OutElastic});
}

} // namespace saltmarrow
