// The dialogs of the games service: signing in, leaderboards and achievements. No button leads to them while no
// service stands behind them.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class SettingsMenu;

class GamesService : public Component {
public:
    static constexpr float listScale = 0.72F;

    Link<SettingsMenu> settings;
    Link<Dialog> gamecenterDialogue, achievementsDialogue, achievementsList;

    void clinkOnGameCenter();
    void signInGameCenter();
    void signOutGameCenter();
    void closeGameCenterDialogue();
    void clickOnShowLeaderBoadCoins();
    void clickOnShowLeaderBoadGems();

    void clickOnShowAchievments();
    void clickOnHideAchievments();
    void showAchievements();
    void hideAchievements();

private:
    static void showLeaderboard(const char* leaderboard);
};

} // namespace saltmarrow
