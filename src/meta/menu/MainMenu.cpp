#include "meta/menu/MainMenu.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelManager.h"
#include "core/screens/SoundManager.h"
#include "meta/energy/StoredTime.h"
#include "meta/menu/Loading.h"
#include "meta/menu/MainMenuUI.h"
#include "services/GoogleGameCenter.h"

namespace saltmarrow {

namespace {
/// As "MM/dd/yyyy".
std::string today() {
    const Date date = dateOf(gameClock().wallMilliseconds());
    return fmt::format("{:02}/{:02}/{:04}", date.month, date.day, date.year);
}
} // namespace

void MainMenu::onStart() {
    for (int buffet = lastStoryLevel + 1; buffet <= lastLevel; ++buffet) LevelProgress::unlock(buffet);
    store().setInt(GameConstants::shouldLevelScreenActive, 0);
    if (store().getString(GameConstants::installDateDay).empty())
        store().setString(GameConstants::installDateDay, today());
    clickOnPlayButton();
}

void MainMenu::clickOnPlayButton() {
    SoundManager::buttonSound();
    levelSelectionScreen->show();
    mainMenuScreen->hide();
    levelManager->playAnimationsOfLevel();
    SoundManager::changeTrack(SoundManager::levelSelectionMusic);
}

void MainMenu::clickOnHomeButton() {
    SoundManager::changeTrack(SoundManager::mainMenuMusic);
    SoundManager::stopEffects();
    SoundManager::buttonSound();
    mainMenuScreen->show();
    levelSelectionScreen->hide();
}

void ActiveNewWorld::loadWorld(Link<NewWorld> card) {
    if (ItemsEconomy::GET_KEYS.get() < card->needKeys)
        mainMenu->levelManager->mainMenuUi->ShowWhyWorldCantOpen(card->needKeys);
    else
        run(loadSelectedWorld(card->worldNumber));
}

Routine ActiveNewWorld::loadSelectedWorld(int worldNumber) {
    constexpr int steps = 10;
    loading->show(worldNumber + 1);
    for (int step = 1; step <= steps; ++step) {
        loading->showPercent(100.F * static_cast<float>(step) / steps);
        co_await seconds(0.5);
    }
    for (int i = 0; const Link<Node>& world : worlds) world->setActive(i++ == worldNumber);
    mainMenu->clickOnPlayButton();
    mainMenu->levelManager->showWorld(worldNumber + 1);
    loading->hide();
    SoundManager::sparckleSound();
}

void ActiveNewWorld::unlockWorld() {
    constexpr int gift = 5;
    if (!store().firstTime(GameConstants::unlockNewWorld)) return;
    GoogleGameCenter::unlockAchievement(GameConstants::achievmentNewWorldUnlock);
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(gift);
}

void ComingUpThings::tapOnOpenPage() {
    SoundManager::buttonSound();
    if (animatorToOFF) animatorToOFF->setEnabled(false);
    pageToOpen->open({1.1F, 0.2F, 1, 0.2F});
}

void ComingUpThings::clickOnCrossButtonOfPage() {
    SoundManager::popUpSound();
    SoundManager::buttonSound();
    pageToOpen->close({1.1F, 0.2F, 0.3F, 0.2F});
}

} // namespace saltmarrow
