// The game service's achievements and leaderboards. No service stands behind them.
#pragma once

#include <string_view>

namespace saltmarrow {

struct GoogleGameCenter {
    struct TopScore {
        std::string_view name;
        long score;
    };

    static TopScore getTopScore(std::string_view /*leaderboardID*/) { return {"Chef", 100}; }
    static bool isSignedIn() { return true; }
    static void beginSignIn() {}
    static void signOut() {}
    static void showLeaderboard(std::string_view /*leaderboardID*/) {}
    static void SubmitScore(std::string_view /*leaderboardID*/, int /*score*/) {}
    static void unlockAchievement(std::string_view /*achievementID*/) {}
};

} // namespace saltmarrow
