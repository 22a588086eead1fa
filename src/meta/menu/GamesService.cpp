/*
 * Answers the buttons of the games service dialogs, pairing each opening or closing with its
 * sounds and passing sign-in, sign-out and leaderboard requests on to GoogleGameCenter. The
 * service's own signed-in state decides what a request does; nothing is remembered here.
 */
#include "meta/menu/GamesService.h"

#include "core/data/GameConstants.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/SettingsMenu.h"
#include "services/GoogleGameCenter.h"

namespace saltmarrow {

void GamesService::clinkOnGameCenter() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    gamecenterDialogue->open({1.1F, 0.3F, 1, 1.5F, Ease::OutElastic});
    // When the settings buttons are already folded, this call only plays its sounds.
    settings->moveButtonsBack();
}

void GamesService::signInGameCenter() {
    // A failed sign-in is logged and goes no further, so the dialog closes whether or not it
    // worked.
    try {
        GoogleGameCenter::beginSignIn();
    } catch (const std::exception& fault) {
        logError("Error While Sigining to GoogleGameCenter::{}", fault.what());
    }
    closeGameCenterDialogue();
}

void GamesService::signOutGameCenter() {
    if (GoogleGameCenter::isSignedIn()) GoogleGameCenter::signOut();
    closeGameCenterDialogue();
}

void GamesService::closeGameCenterDialogue() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    gamecenterDialogue->close({1.1F, 0.3F, 1, 0.3F});
}

void GamesService::clickOnShowLeaderBoadCoins() {
    showLeaderboard(GameConstants::coinsLeaderBoard);
}

void GamesService::clickOnShowLeaderBoadGems() {
    showLeaderboard(GameConstants::gemsLeaderBoard);
}

void GamesService::showLeaderboard(const char* leaderboard) {
    SoundManager::buttonSound();
    // A player who is not signed in gets the sign-in instead. The wanted leaderboard is not kept,
    // so the button has to be pressed again afterwards.
    GoogleGameCenter::isSignedIn() ? GoogleGameCenter::showLeaderboard(leaderboard) : GoogleGameCenter::beginSignIn();
}

void GamesService::clickOnShowAchievments() {
    SoundManager::popUpSound();
    achievementsDialogue->open({1.1F, 0.25F, 1, 1.5F, Ease::OutElastic});
}

void GamesService::clickOnHideAchievments() {
    SoundManager::popUpSound();
    achievementsDialogue->close({1.1F, 0.25F, 0, 0.25F});
}

void GamesService::showAchievements() {
    SoundManager::popUpSound();
    achievementsList->open({0.9F, 0.25F, listScale, 1.5F, Ease::OutElastic});
}

void GamesService::hideAchievements() {
    // Closes the surrounding dialog along with the list, and brings the one sound that both
    // closings share.
    clickOnHideAchievments();
    achievementsList->close({0.9F, 0.25F, 0, 0.25F});
}

} // namespace saltmarrow
