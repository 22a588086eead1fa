/*
 * Ties the menu scene together. The start sets up ads and analytics, brings energy and counters up
 * to date, and then deals with the splash, the wheel button and the rating prompt. After that it
 * reacts to input: dialogs share one opening and one closing handler, a gain in the wallet plays a
 * counting routine that ends on the stored balance, and a chosen level leads to loadScene.
 */
#include "meta/menu/MainMenuUI.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/RemoteValues.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "core/screens/BackKeyButton.h"
#include "core/screens/SoundManager.h"
#include "meta/energy/EnergyHandler.h"
#include "meta/menu/Loading.h"
#include "meta/menu/SettingsMenu.h"
#include "meta/rewards/SpinWheel.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

namespace {
PerRun<bool> isMainSplashDone;
constexpr float splashSeconds = 5;

int openLevelsOfFirstWorld() {
    int count = 0;
    // Each unlocked level adds 1, as a bool counts as 0 or 1.
    for (int level = 1; level <= worldTable.front().lastLevel; ++level) count += LevelProgress::isUnlocked(level);
    return count;
}
} // namespace

int MainMenuUI::GetSpinWheelTutorial() {
    return store().getInt(GameConstants::SpinWheelTutorial);
}

void MainMenuUI::SetSpinWHeelTutorial(int value) {
    store().setInt(GameConstants::SpinWheelTutorial, value);
}

void MainMenuUI::showWheelButton() {
    SpinWheelParent->setActive(SpinWheel::isEarned());
    if (!SpinWheel::isEarned()) return;
    levelManager->popups->whenClear([this] {
        // The callback may run well after it was registered, so both conditions are read at that
        // moment: the tutorial may be done by then, or the button hidden.
        if (GetSpinWheelTutorial() != 0 || !SpinWheelParent->isShown()) return;
        SpinWheelTutorial->show();
        // Lifts the button above the overlay, which would otherwise cover it.
        SpinWheelGameplayBtnparent->setParent(*SpinWheelTopParentTutorial);
    });
}

void MainMenuUI::onStart() {
    AdsManagerWrapper::initialize();
    AdsUtility::showBanner();
    logDebug("Showing Banner.........");
    FbAnalytics::LogEvent(GameConstants::GameStart);
    energyHandler->calculateEnergy();
    if (!store().isSet(GameConstants::shouldTargetScreenOn)) levelManager->features.showAvailabeOfferPack();
    gameVersion->text = fmt::format("V:{}", Application::version());
    showCoins();
    showGems();
    showSplashOnce();
    showWheelButton();
    tallyvane().ShowRateUsDialog(openLevelsOfFirstWorld());
}

void MainMenuUI::showSplashOnce() {
    constexpr float fadeSeconds = 0.3F;
    // The exchange sets the flag and returns its old value, so only the first start in a run gets
    // past this line; coming back from a kitchen shows no splash.
    if (std::exchange(*isMainSplashDone, true)) return;
    // The wait is 5 - 0.3 = 4.7 seconds, so the fade ends, and the splash is hidden, 5 seconds
    // after it appeared.
    realTimeTween(splash->show()).wait(splashSeconds - fadeSeconds).opacity(0, fadeSeconds).call([this] {
        DeactiveSplash();
    });
}

void MainMenuUI::onBackKey() {
    if (AdsUtility::isAdOnScreen()) return;
    // A press is dropped while the exit dialog, the splash or the loading screen is up. Otherwise
    // the topmost back button gets it, and the exit dialog opens only if there was none to press.
    if (isEscapPressed || splash->isActive() || loading->node().isActive()) return;
    if (BackKeyButton::pressTopmost()) return;
    // clickOnPlayOn clears this. Another way of closing the exit dialog would have to clear it
    // too, or the back key would stay ignored.
    isEscapPressed = true;
    AdsUtility::showAd(false, "OnExit");
    clickOnAboutUsOrShop(exitDialogue);
}

void MainMenuUI::showCoins() {
    coins.text->text = std::to_string(ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get());
}

void MainMenuUI::showGems() {
    gems.text->text = std::to_string(ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get());
}

void MainMenuUI::showCoinsWithAnimation() {
    // The handle kept in the counter lets a new count replace one still running, so that two do
    // not write to the same label.
    restart(coins.counting, countTotalCoins());
}

void MainMenuUI::showGemswithAnimation() {
    restart(gems.counting, countTotalGems());
}

Routine MainMenuUI::countTotalCoins() {
    return countTotal(&coins, &ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME);
}

Routine MainMenuUI::countTotalGems() {
    return countTotal(&gems, &ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME);
}

// Both pointers are used after pauses, so they must outlive the routine; the callers pass a member
// of this component and a static balance.
Routine MainMenuUI::countTotal(WalletCounter* counter, const Balance* balance) {
    constexpr int lastCount = 39;
    // The numbers are for show and do not depend on the balance: 1 to 39 with 38 pauses of 0.03
    // seconds, about 1.1 seconds in all.
    for (int count = 1; count <= lastCount; ++count) {
        SoundManager::coinsCountSound();
        counter->text->text = std::to_string(count);
        if (count < lastCount) co_await seconds(0.03);
    }
    counter->pulse->play();
    // Read only now, so a change made during the count is included.
    counter->text->text = std::to_string(balance->get());
}

void MainMenuUI::clickOnAboutUsOrShop(Link<Dialog> dialog) {
    SoundManager::buttonSound();
    SoundManager::popDownSound();
    // The dialog may be unset; the sounds, the folding of the settings buttons and the event still
    // happen.
    if (dialog) dialog->open(dialogOpening);
    settings->moveButtonsBack();
    CustomAnalytics::logDesignEvent("shop_opened_plus_button");
}

void MainMenuUI::clickOnCrossOfDialogues(Link<Dialog> dialog) {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    dialog->close({0.85F, 0.2F, 0.7F, 0.2F});
}

void MainMenuUI::clickOnPlus(ShopTab tab) {
    clickOnAboutUsOrShop(shop);
    levelManager->features.selectShopTab(tab);
}

// Unlike clickOnPlus, this plays no button sound, logs no event and leaves the settings buttons as
// they are. The tab is selected even when there is no shop dialog to open.
void MainMenuUI::openShop(ShopTab tab, Pop pop) {
    if (shop) shop->open(pop);
    levelManager->features.selectShopTab(tab);
}

void MainMenuUI::clickOnPlayOn() {
    isEscapPressed = false;
    clickOnCrossOfDialogues(exitDialogue);
}

void MainMenuUI::clickOnQuitButton() {
    SoundManager::buttonSound();
    application().quit();
}

void MainMenuUI::clickOnGetFreeCoins() {
    // Marks the coming video as one for free coins; RewardedVideoComplete pays only when it finds
    // this tag, so it has to be set before the video is shown.
    GameConstants::checkForWatchVideo() = freeCoinsTag;
    SoundManager::buttonSound();
    CustomAnalytics::logDesignEvent("Watch Video button Clicked");
    AdsUtility::showRewardedVideo();
}

void MainMenuUI::RewardedVideoComplete() {
    if (GameConstants::checkForWatchVideo() != freeCoinsTag) return;
    // Credited before the animation starts, because the count ends by showing the stored balance.
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(RemoteValues::Get_CoinsOnRewardedVideo);
    showCoinsWithAnimation();
    SoundManager::coinsAddSound();
}

void MainMenuUI::ShowWhyWorldCantOpen(int keysNeeded) {
    levelManager->popups->ShowWhyLevelCantOpen(keysNeeded, false);
}

void MainMenuUI::loadScene(int levelNumber) {
    // Running tweens act on nodes of the scene that is about to be replaced, so they are stopped
    // before the load begins.
    killAllTweens();
    loading->show(worldOfLevel(levelNumber));
    loading->run(loading->LoadScene(kitchenSceneOf(levelNumber)));
}

} // namespace saltmarrow
