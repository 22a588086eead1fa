// The one table of store keys, with the few fixed texts and numbers that several screens share.
#pragma once

#include "core/data/keys/ProgressKeys.h"
#include "core/data/keys/TutorialKeys.h"
#include "core/data/keys/UpgradeKeys.h"

namespace saltmarrow::GameConstants {

/// Completed with a side-rule code, it is the id of that rule's tutorial step.
inline constexpr const char* sideTargetTutorial = "UseForSidetutprial";
inline constexpr const char* sideTargetText[] = {"", "No Item should BURN!", "Don't DISPOSE any item!",
                                                 "No Customer should get ANGRY!"};

inline constexpr const char* tutorialText[60] = {
    // clang-format off
    "Tap on steak", "Tap on cooked steak", "Tap on plate", "Tap on fish",
    "Tap on fried fish", "Tap on plate", "Tap on cake", "Tap on glass",
    "Tap on mix salad", "Tap on sauce", "Tap on ketchup", "Tap on salad",
    "Tap on shashlik.", "Tap on cooked shahslik", "Tap on plate", "Tap on rice",
    "Tap on fried rice", "Tap on plate", "Tap on pie", "Tap on glass",
    "Tap on mix salad", "Tap on mix salad", "Tap on BBQ Sauce", "Tap on Manchurian sauce",
    "Tap on cake", "Tap on oven", "Tap to Cook", "Tap on cooked item",
    "Tap on plate", "Tap to Cook", "Tap on cooked item", "Tap to Cook",
    "Tap on cooked item", "Tap on plate", "Tap on glass", "Tap on side order",
    "Tap on plate", "Tap on Salad", "Tap on Onion", "Tap on plate",
    "Tap on sauce", "Tap on sauce", "Tap to Cook", "Tap on cooked item",
    "Tap to pick", "Tap on plate", "Tap to Cook", "Tap on cooked item",
    "Tap to Cook", "Tap on cooked item", "Tap on plate", "Tap on glass",
    "Tap on side order", "Tap on plate", "Tap on Sweet", "Tap on sauce",
    "Tap on Sweet", "Tap on Salad", "Tap Here", "Tap Here",
    // clang-format on
};

inline constexpr int levelNumberForTutorial[] = {1, 21, 41, 81, 121};

constexpr bool isTutorialLevel(int level) {
    for (int tutorialLevel : levelNumberForTutorial)
        if (level == tutorialLevel) return true;
    return false;
}

// Values of the customer animator's one parameter.
inline constexpr const char* customerState = "Customer State";
inline constexpr int moveAnimCustomer = 0;
inline constexpr int hyAnimCustomer = 1;
inline constexpr int normalAnimCustomer = 2;
inline constexpr int smileAnimCustomer = 3;
inline constexpr int angryAnimCustomer = 4;

// Analytics events.
inline constexpr const char* GameStart = "Game_Started";
inline constexpr const char* GameComplete = "level_completed";

// Ids at the game service. The first is also the store key that records its reward.
inline constexpr Key achievment80000CoinsSpent = "achievement_80000_coins_spent";
inline constexpr const char* achievmentNewWorldUnlock = "achievement_new_world";
inline constexpr const char* coinsLeaderBoard = "leaderboard_coins";
inline constexpr const char* gemsLeaderBoard = "leaderboard_gems";

/// The tag of the reward that the next completed video grants. It lasts for one run.
std::string& checkForWatchVideo();
/// The index of the chosen language, 0 to 6. It lasts for one run.
int& selectedLanguage();

} // namespace saltmarrow::GameConstants
