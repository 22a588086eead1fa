/*
 * Takes the player from a world card to that world on the map. A card needing more keys than the
 * player has leads to an explanation instead. Otherwise a routine holds the loading screen for
 * five seconds, then marks the card, opens the map and shows the world.
 */
#include "meta/menu/WorldCards.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelManager.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/Loading.h"
#include "meta/menu/MainMenu.h"
#include "meta/menu/MainMenuUI.h"
#include "services/GoogleGameCenter.h"

namespace saltmarrow {

void ActiveNewWorld::loadWorld(Link<NewWorld> card) {
    if (ItemsEconomy::GET_KEYS.get() < card->needKeys)
        mainMenu->levelManager->mainMenuUi->ShowWhyWorldCantOpen(card->needKeys);
    else
        run(loadSelectedWorld(card->worldNumber));
}

Routine ActiveNewWorld::loadSelectedWorld(int worldNumber) {
    constexpr int steps = 10;
    // Cards count worlds from 0, the loading screen and the level manager from 1, so card 2 is
    // passed on as 3.
    loading->show(worldNumber + 1);
    for (int step = 1; step <= steps; ++step) {
        // The percentage follows the steps alone: 10 after the first, 100 at the tenth, half a
        // second apart.
        loading->showPercent(100.F * static_cast<float>(step) / steps);
        co_await seconds(0.5);
    }
    // The counter advances for each mark, matching or not, so the marks must be in the order of
    // the world numbers.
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

} // namespace saltmarrow
