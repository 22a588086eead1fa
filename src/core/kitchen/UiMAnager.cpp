/*
 * Passes the controller's calls on to the clock, target and combo, and handles the player's
 * pausing and leaving. The map scene is loaded in the background from the start but held back
 * until loadScene lets it in. Each way out ends in loadScene, which works only once and drops an
 * open pause first. Pausing goes through the two dialogues, and closing or leaving them sets the
 * game clock's timeScale back to 1.
 */
#include "core/kitchen/UiMAnager.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Combo.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/TargetedScript.h"
#include "core/kitchen/TimerOrCustomer.h"
#include "core/kitchen/Tutorial.h"
#include "core/map/Launch.h"
#include "core/screens/BackKeyButton.h"
#include "core/screens/SoundManager.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
constexpr Key isGirlDisplayed = "isGirlDisplayed";
constexpr float floaterClearDelay = 0.25F;
constexpr Pop pausePop{1.2F, 0.5F, 1.1F, 0.2F};
constexpr Pop quickPop{1.2F, 0.2F, 1, 0.2F};
constexpr Pop slowPop{1.2F, 0.2F, 1, 0.5F};

// Returns the new state, not the old one.
bool flipSwitch(Key key) {
    store().setInt(key, isSwitchedOn(key) ? 0 : 1);
    return isSwitchedOn(key);
}

void hideBanners() {
    AdsUtility::hideRectBanner();
    AdsUtility::hideBanner();
}
} // namespace

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget) {
    timerOrCustomer->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::setTotalTarget(int currentTask, int targetTotal, int sideTarget) {
    targetedScript->setTargetIconAndText(currentTask, targetTotal, sideTarget);
}

void UiMAnager::updateTargetedBar(int numberForUpdateBar) {
    targetedScript->addToTarget(numberForUpdateBar);
}

void UiMAnager::descreaseCustomerCounter() {
    timerOrCustomer->subtractCustomer();
}

void UiMAnager::stopTimer() {
    timerOrCustomer->stopTime();
}

void UiMAnager::addSecondsTime() {
    timerOrCustomer->addSecondsTime();
}

void UiMAnager::decreaseCustomer() {
    timerOrCustomer->decreaseCustomer();
}

void UiMAnager::timeEndOfLevel() {
    if (gameManager) gameManager->timeEndOfLevel();
}

void UiMAnager::adComboCoins(int coins, Node& pos) {
    combo->doComboOn(coins, pos);
}

int UiMAnager::getComboCoins() const {
    return combo->getComboCoins();
}

void UiMAnager::DeactivateCombos() {
    combo->DeactivateAllImages();
}

void UiMAnager::onCreate() {
    run(preloadMap());
}

void UiMAnager::onStart() {
    if (!store().hasKey(isGirlDisplayed)) store().setInt(isGirlDisplayed, 0);
    // The popup comes back on every start until the player has clicked it once.
    girlPopup->setActive(store().getInt(isGirlDisplayed) == 0);
    showSwitches();
}

void UiMAnager::onDestroy() {
    hideBanners();
}

void UiMAnager::OnGirlPopupClicked() {
    girlPopup->hide();
    store().setInt(isGirlDisplayed, 1);
    // On a tutorial level the first step waits for this click, so it does not start beneath the
    // popup.
    if (GameConstants::isTutorialLevel(gameManager->levelNumber)) Tutorial::sendIDForTutorial("A1");
}

void UiMAnager::clickOnPauseButton() {
    gameManager->EnableCLickEvents();
    after(floaterClearDelay, [this] { DeactivateCombos(); });
    // Pausing counts the whole burger lesson as learnt. With the plate step among them,
    // Tutorial::onDisable will not set the others back to 0.
    for (Key step : {GameConstants::pattyBunToturial, GameConstants::pattyToturial, GameConstants::pattyStoveToturial,
                     GameConstants::pattyPlateToturial})
        store().setInt(step, 1);

    gameManager->gamePlayUI->hide();
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    AdsUtility::showAd(false, "OnPause");
    CustomAnalytics::logDesignEvent("pause_dialog_open");
    pauseDialogue->openAndPause(pausePop);
}

void UiMAnager::onBackKey() {
    // Taken before the key is passed on, so it describes the screen as it was when the key came.
    const bool isCovered = scenes().find<Dialog>() || scenes().find<HoldsPlay>() || AdsUtility::isAdOnScreen();
    if (BackKeyButton::pressTopmost()) return;
    // If no button took the key, it opens the energy question directly, without the pause
    // dialogue, unless the level is over, something covers the kitchen or the player is already
    // leaving.
    if (gameManager->isGameCompleted || isCovered || leaving) return;
    gameManager->gamePlayUI->hide();
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    energyDialogue->openAndPause(slowPop);
}

void UiMAnager::clickOnContineuButton(Link<Dialog> dialogue) {
    // Once the level is complete, the play display stays hidden.
    gameManager->gamePlayUI->setActive(!gameManager->isGameCompleted);
    SoundManager::buttonSound();
    SoundManager::popDownSound();
    gameClock().timeScale = 1;
    // The clock is resumed as the follow-up to closing, and then starts a full second.
    dialogue->close(quickPop, [this] { timerOrCustomer->resumeClockTime(); });
    hideBanners();
}

void UiMAnager::clickOnExitButton() {
    CustomAnalytics::logDesignEvent("exit_from_pause");
    SoundManager::buttonSound();
    gameManager->gamePlayUI->hide();
    gameClock().timeScale = 1;
    // Leaving a bonus level costs nothing, so it goes straight to the map; other levels ask about
    // the energy first.
    const auto askOrLeave = [this] {
        if (store().getInt(GameConstants::bunusLevelCheck) != 0)
            loadScene();
        else
            energyDialogue->openAndPause(quickPop);
    };
    // The dimming is kept because the energy dialogue may open right after this one.
    pauseDialogue->close(slowPop, askOrLeave, Dialog::Dim::Keep);
}

void UiMAnager::clickOnYesEnergyButton() {
    // A second tap while the map is coming must not take another energy.
    if (leaving) return;
    SoundManager::buttonSound();
    SoundManager::popDownSound();
    ItemsEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    CustomAnalytics::logDesignEvent("exit_from_energylose");
    gameManager->resetBoosts();
    loadScene();
}

void UiMAnager::cancelPause() {
    // With neither dialogue up there is no pause to undo, and timeScale is left alone.
    if (!pauseDialogue->node().isShown() && !energyDialogue->node().isShown()) return;
    pauseDialogue->dismiss();
    energyDialogue->dismiss();
    gameClock().timeScale = 1;
}

void UiMAnager::clickOnToggleSound() {
    flipSwitch(GameConstants::soundStatus);
    showSwitches();
}

void UiMAnager::clickOnToggleMusic() {
    // Music has to start or stop at once, whereas for sound only the stored switch changes.
    if (flipSwitch(GameConstants::musicStatus))
        SoundManager::playMusic();
    else
        SoundManager::stopMusic();
    showSwitches();
}

void UiMAnager::showSwitches() {
    const auto show = [](const std::array<Link<Node>, 2>& pictures, Key key) {
        pictures[0]->setActive(isSwitchedOn(key));
        pictures[1]->setActive(!isSwitchedOn(key));
    };
    show(soundOnOf, GameConstants::soundStatus);
    show(musicOnOf, GameConstants::musicStatus);
}

void UiMAnager::loadScene(int /*number*/) {
    // Tests and sets the flag in one go, so that later calls, from whichever button, do nothing.
    if (std::exchange(leaving, true)) return;
    cancelPause();
    killAllTweens();
    run(switchToMap());
}

Routine UiMAnager::preloadMap() {
    co_await nextFrame();
    // The player may have left during the frame just waited, in which case switchToMap has already
    // begun the load.
    if (asyncOperation || !scenes().isDefined(menuSceneName)) co_return;
    asyncOperation = scenes().loadInBackground(menuSceneName);
    // Without this the map could take over in the middle of a level. switchToMap sets it to true.
    asyncOperation->allowActivation = false;
    fillLoadingImage->fillAmount = 1;
    for (bool ready = false; !ready;) {
        // Read before the text is written, so the label still gets the final progress before the
        // loop ends.
        ready = asyncOperation->progress >= SceneLoad::ready;
        // The label runs ten points ahead of the real progress: 0.5 shows as 60% and 0.9 as 100%.
        texts->text = fmt::format("{}%", std::lround(asyncOperation->progress * 100 + 10));
        co_await nextFrame();
    }
}

Routine UiMAnager::Load() {
    loading->show();
    co_await nextFrame();
}

Routine UiMAnager::switchToMap() {
    co_await Load();
    // Needed when the player leaves before preloadMap has started its load.
    if (!asyncOperation) asyncOperation = scenes().loadInBackground(menuSceneName);
    if (asyncOperation) asyncOperation->allowActivation = true;
}

} // namespace saltmarrow
