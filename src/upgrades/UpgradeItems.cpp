/*
 * Works out from the stored stage keys how far an item has been bought, what the next purchase
 * costs and what it changes, and then carries that purchase out. updateStatusOfUpgrade has to run
 * before each purchase, because upgradeClickedItem uses the stage and the figure that the last
 * walk left. A second call without a new walk would store the same stage again, but lengthen a
 * stove's burning time once more.
 */
#include "upgrades/UpgradeItems.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelProgress.h"
#include "serving/holders/CupCakes.h"

#include <algorithm>

namespace saltmarrow {

namespace {
/// A stove's burning time grows by this much more than its cooking time is meant to fall.
constexpr int extraBurningSeconds = 2;
} // namespace

void UpgradeItems::updateStatusOfUpgrade(int levelNumber) {
    // A level that stars opened early is played without ever being unlocked.
    isUnlocked = LevelProgress::isUnlocked(kind.gate.level) || LevelProgress::isPlayed(kind.gate.level);
    if (!isUnlocked) return;

    unlockedNumber = 1;
    // The highest stored stage decides, even if a key below it is not set.
    for (int stage = 1; stage < kind.lastStage(); ++stage)
        if (store().isSet(keyOf(kind.prefix, stage))) unlockedNumber = stage + 1;
    isUpgradedComplete = unlockedNumber == kind.lastStage();
    isOnTrial = unlockedNumber == 1 && kind.trial.level > 0 && levelNumber == kind.trial.level;
    // A finished item has no next price: with three prices unlockedNumber is 4, and prices[3]
    // would lie past the end.
    if (isUpgradedComplete) return;

    priceOfUpgrade = isOnTrial ? trialPrice() : kind.prices[unlockedNumber - 1];
    readAdvantage();
}

int UpgradeItems::trialPrice() const {
    using enum UpgradeTrial::Price;
    switch (kind.trial.price) {
    case Free: return 0;
    case AllButSome: return std::max(0, ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get() - kind.trial.coinsLeft);
    default: return kind.prices.front();
    }
}

int UpgradeItems::effectFactor() const {
    return unlockedNumber == 1 ? kind.effect.firstStep : kind.effect.laterStep;
}

void UpgradeItems::readAdvantage() {
    using enum UpgradeEffect::Kind;
    switch (kind.effect.kind) {
    case None: break;
    case Faster:
        advantageFrom = kind.effect.value.get();
        // With a step of 1, a time of 5 falls to 4 and a time of 2 stays. A time already below the
        // floor, such as 1, is kept and not raised to 2.
        advantageTo = std::max(advantageFrom - effectFactor(), std::min(advantageFrom, shortestSeconds));
        break;
    case Dearer:
        advantageFrom = kind.effect.value.get();
        advantageTo = advantageFrom + effectFactor();
        break;
    case MoreCupCakes:
        // refills needs one entry more than the row has prices: the last of three purchases goes
        // from refills[2] to refills[3].
        advantageFrom = CupCakes::refills[unlockedNumber - 1];
        advantageTo = CupCakes::refills[unlockedNumber];
        break;
    }
}

void UpgradeItems::upgradeClickedItem() const {
    kind.storeStage(unlockedNumber);
    // The very figure that the dialog showed, so that the two cannot differ.
    if (kind.effect.value) kind.effect.value.set(advantageTo);
    // The full step is added even when the cooking time has already reached its floor.
    if (const StoredValue burning = kind.effect.burningTime)
        burning.set(burning.get() + effectFactor() + extraBurningSeconds);
}

void UpgradeItems::upgradeComplete(std::string_view itemName, std::string_view currencyName, int price) {
    logDebug("Upgade Complete::{}: Currency:{}: Price:{}", itemName, currencyName, price);
}

} // namespace saltmarrow
