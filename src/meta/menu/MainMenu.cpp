/*
 * Switches between title screen and map by showing one node and hiding the other, with music to
 * match. The start prepares the stored progress and install date first, then calls the play
 * button's own handler, so the map opens just as it does after a press.
 */
#include "meta/menu/MainMenu.h"

#include "core/data/GameConstants.h"
#include "core/map/LevelManager.h"
#include "core/screens/SoundManager.h"
#include "meta/energy/StoredTime.h"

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
    // Written only while empty, so later starts keep the first date.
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
    // Comes before the button sound, which it would otherwise cut off.
    SoundManager::stopEffects();
    SoundManager::buttonSound();
    mainMenuScreen->show();
    levelSelectionScreen->hide();
}

} // namespace saltmarrow
