/*
 * Puts a session straight into a kitchen by first choosing the level in ItemsEconomy and then
 * opening the kitchen scene that belongs to its number. The level comes either from the level data
 * or from a record of the caller's, which recordFor can fill from the table of counters; menuOf
 * and nameOf read the same table. The save helpers write to the store, and have to run before a
 * level is opened.
 */
#include "playtest/KitchenSetup.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/UnlockItems.h"
#include "core/kitchen/ConversationManager.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/TutorialSteps.h"
#include "upgrades/UpgradeCatalogue.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;

// Unfilled places of `menu` are null. The Cafe fills all fourteen, so a list need not end in a
// null, and a longer menu needs a larger array.
struct CounterFacts {
    const char* name;
    int level;
    int gpNumber;
    const char* menu[14];
};

/// In the order of Counter.
constexpr CounterFacts counters[counterCount] = {
    {"Diner", 9, 0, {"A1", "A2", "A3", "A4", "F1", "F2", "D1", "C1"}},
    {"Cafe", 17, 0, {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "D2", "W1"}},
    {"Grill", 29, 2, {"A1_0", "A2_0", "A3_0", "B1_0", "B2_0", "B3_0", "C1_0", "D1_0", "B1"}},
    {"Breakfast", 49, 1, {"E1", "E2", "E3", "P1", "P2", "D3", "D4"}},
    {"StreetStall", 59, 3, {"A1_1", "A2_1", "A3_1", "B1_1", "B2_1", "B3_1", "C1_1", "D1_1"}},
    {"Seafood", 89, 1, {"L1", "L2", "L3", "F1", "F2", "F3", "F4", "D6", "S1"}},
    {"SweetShop", 99, 4, {"A1_2", "A2_2", "A3_2", "B1_2", "B2_2", "B3_2", "C1_2", "D1_2"}},
    {"Shawarma", 109, 5, {"A1_3", "A2_3", "A3_3", "B1_3", "B2_3", "B3_3", "C1_3", "D1_3"}},
};

GameManager& openChosenLevel(Session& game) {
    game.open(kitchenSceneOf(ItemsEconomy::level().levelNumber));
    return *scenes().find<GameManager>();
}

} // namespace

GameManager& openLevel(Session& game, int level, int subLevel) {
    if (!ItemsEconomy::initializeData(level, subLevel)) throw Error("There is no level {}-{}", level, subLevel);
    return openChosenLevel(game);
}

// Works on its own copy of the record. The customer count is overwritten from the list of orders,
// while the needed item numbers are added after those already there.
GameManager& openLevel(Session& game, LevelRecord record) {
    record.totalCustomerOfLevel = static_cast<int>(record.levelDataList.size());
    for (int number : unlockNumbersNeededBy(record)) record.unlockItemNumbers.push_back(number);
    ItemsEconomy::level() = std::move(record);
    return openChosenLevel(game);
}

LevelRecord recordFor(Counter counter, std::vector<Order> orders) {
    const CounterFacts& facts = counters[static_cast<int>(counter)];
    return {.levelNumber = facts.level,
            .targetCoins = 1,
            .targetCustomerTime = 600,
            .gpNumber = facts.gpNumber,
            .levelDataList = std::move(orders)};
}

std::vector<std::string> menuOf(Counter counter) {
    const auto& menu = counters[static_cast<int>(counter)].menu;
    // Ends at the first null, or at the end of the array when there is none: eight ids for the
    // Diner, fourteen for the Cafe.
    return {std::begin(menu), std::ranges::find(menu, nullptr)};
}

const char* nameOf(Counter counter) {
    return counters[static_cast<int>(counter)].name;
}

void skipIntroductions() {
    store().setInt("isGirlDisplayed", 1);
    store().setInt(autoServeBoostFirstUse, 1);
    for (const auto& story : readStories()) store().setInt(story.toldKey(), 1);
    for (const TutorialStep& step : tutorialSteps) store().setInt(step.flag, 1);
    for (int level : levelNumberForTutorial) store().setInt(keyOf(tutorialLevel1Status, level), 1);
    for (int rule : {1, 2, 3}) store().setInt(keyOf(runtutorialForSideTarget, rule), 1);
}

void buyEverything() {
    // Stages are stored in rising order and stop short of lastStage(): when that is 3, stages 1
    // and 2 are stored, and when it is 1, none.
    for (int counter = 0; counter < counterCount; ++counter)
        for (const UpgradeKind& kind : upgradesOf(static_cast<Counter>(counter)))
            for (int stage = 1; stage < kind.lastStage(); ++stage) kind.storeStage(stage);
    for (int level : {1, lastLevel})
        for (const UnlockItem& item : unlockItemsOf(level)) {
            store().setInt(keyOf(unlockItemsStatus, item.objectName), 1);
            store().setInt(keyOf(unlockItemsStatus, item.objectName) + "Particles", 1);
        }
}

} // namespace saltmarrow
