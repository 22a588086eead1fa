/*
 * Changes the player's balances in the settings store and keeps the chosen level's record. A
 * change is clamped and stored first, and then the balance's hook, if it has one, updates totals,
 * achievements, leaderboards or analytics. Choosing a level copies its record from the shipped
 * table into one per-run slot, which level() fills on first use.
 */
#include "core/data/ItemsEconomy.h"

#include "core/data/LevelTable.h"
#include "engine/Engine.h"
#include "services/CustomAnalytics.h"
#include "services/GoogleGameCenter.h"

#include <limits>

namespace saltmarrow {

namespace {

constexpr int bigSpenderCoins = 80'000;
constexpr int bigSpenderGems = 5;
/// Chosen at start-up, so that there is a record before the player has picked a level.
constexpr int firstLevelRead = 82;

// Adds in 64 bits, so the sum cannot overflow before it is clamped: 30 less 50 is stored as 0, and
// the largest int plus 1 stays the largest int.
void changeBalance(Key key, std::int64_t amount) {
    const auto sum = std::clamp<std::int64_t>(store().getInt(key) + amount, 0, std::numeric_limits<int>::max());
    store().setInt(key, static_cast<int>(sum));
}

void afterSpendingCoins(int coins) {
    changeBalance(GameConstants::SpentTotalCoins, coins);
    // The total is tested first, so the one-time mark is not used up early. With 79,900 spent, 200
    // more makes 80,100 and earns the gems once.
    if (store().getInt(GameConstants::SpentTotalCoins) >= bigSpenderCoins &&
        store().firstTime(GameConstants::achievment80000CoinsSpent)) {
        GoogleGameCenter::unlockAchievement(GameConstants::achievment80000CoinsSpent);
        ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(bigSpenderGems);
    }
    CustomAnalytics::spent_virtual_currency("coins", coins);
}

void afterAddingGems(int gems) {
    if (GoogleGameCenter::isSignedIn())
        GoogleGameCenter::SubmitScore(GameConstants::gemsLeaderBoard, ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get());
    CustomAnalytics::earn_virtual_currency("gems", gems);
}

PerRun<std::optional<LevelRecord>> chosenLevel;

} // namespace

int Balance::get() const {
    return std::max(0, store().getInt(key));
}

void Balance::add(int amount) const {
    changeBalance(key, amount);
    if (afterAdding) afterAdding(amount);
}

void Balance::subtract(int amount) const {
    // Widened before the minus sign, because the lowest int has no positive counterpart in an int.
    changeBalance(key, -std::int64_t{amount});
    if (afterSpending) afterSpending(amount);
}

constinit const Balance ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME{
    GameConstants::totalCoins, [](int coins) { changeBalance(GameConstants::totalEarnedCoins, coins); },
    afterSpendingCoins};

constinit const Balance ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME{
    GameConstants::totalGems, afterAddingGems, [](int gems) { CustomAnalytics::spent_virtual_currency("gems", gems); }};

// Energy is reported as one unit, whatever the amount.
constinit const Balance ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME{
    GameConstants::totalEnergy, [](int) { CustomAnalytics::earn_virtual_currency("energy", 1); },
    [](int) { CustomAnalytics::spent_virtual_currency("energy", 1); }};

// Up to 500 coins the answer is the factor 2; above that it is an amount of coins. 700 gives 300
// (up to 1000), 1600 gives 400 (up to 2000), and 2500 gives the flat 100.
int ItemsEconomy::coinsForWatchVideo(int coinsEarned) {
    constexpr int doubled = 2, doubledUpTo = 500, flatReward = 100;
    if (coinsEarned <= doubledUpTo) return doubled;
    for (int toppedUpTo : {1000, 1500, 2000})
        if (coinsEarned <= toppedUpTo) return toppedUpTo - coinsEarned;
    return flatReward;
}

LevelRecord& ItemsEconomy::level() {
    if (!*chosenLevel) {
        // The slot must be filled before initializeData() runs, since that calls level() again and
        // would otherwise recurse without end.
        chosenLevel->emplace();
        initializeData(firstLevelRead, 1);
    }
    return **chosenLevel;
}

bool ItemsEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
    const LevelRecord* record = LevelTable::shipped().find(levelNumberFromLevel, subLevelNumberFromLevel);
    if (!record) {
        logError("GameData has no level {}-{}", levelNumberFromLevel, subLevelNumberFromLevel);
        return false;
    }
    LevelRecord& chosen = level();
    const int lastKeyNumber = chosen.keyNumber;
    chosen = *record;
    // A level without a key keeps the key number of the record chosen before it, which is why that
    // number is saved ahead of the copy.
    if (chosen.keyNumber == LevelTable::noKey) chosen.keyNumber = lastKeyNumber;
    return true;
}

} // namespace saltmarrow
