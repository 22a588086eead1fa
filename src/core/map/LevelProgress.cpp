/*
 * Keeps the player's progress in the store under one key for each level. Nothing is cached here,
 * so a write counts from the next read on.
 */
#include "core/map/LevelProgress.h"

#include "core/data/GameConstants.h"
#include "engine/Engine.h"

namespace saltmarrow {

int LevelProgress::stars() {
    return store().getInt(GameConstants::starValue);
}

bool LevelProgress::isUnlocked(int level) {
    return store().isSet(keyOf(GameConstants::levelNumber, level));
}

void LevelProgress::unlock(int level) {
    store().setInt(keyOf(GameConstants::levelNumber, level), 1);
}

int LevelProgress::subLevelsWon(int level) {
    if (isBuffetLevel(level)) return 0;
    const int stored = store().getInt(keyOf(keyOf(GameConstants::levelNumber, GameConstants::subLevels), level));
    // Keeps a damaged record in range: 5 reads as 3, and -1 as 0.
    return std::clamp(stored, 0, subLevelsPerLevel);
}

bool LevelProgress::collectStar(int level) {
    const int won = subLevelsWon(level);
    // The key joins level and wins, so level 12 with 2 won ends in 122. Only the current number of
    // wins is looked at, so one call adds at most one star.
    if (won == 0 || !store().firstTime(fmt::format("{}isAdded Of{}{}", GameConstants::starGot, level, won)))
        return false;
    store().add(GameConstants::starValue);
    return true;
}

void LevelProgress::convertKeysToStars() {
    if (!store().firstTime("isStarsModeStarted1")) return;
    const int keys = store().getInt(GameConstants::keyValue);
    // Old saves were handed three stars for the buffets before anything had been played.
    const bool unearned = stars() == 3 && !isUnlocked(2);
    if (keys >= 3 && keys < lastStoryLevel) {
        // 9 keys become 9 + 22 = 31 stars, and 25 keys become 25 + 100 = 125.
        const World& reached = worldTable[keys < 10 ? 1 : keys < 40 ? 2 : 3];
        store().setInt(GameConstants::starValue, keys + reached.starsToBuild);
    } else if (stars() < 0 || unearned) {
        store().setInt(GameConstants::starValue, 0);
    }
}

} // namespace saltmarrow
