// Where one upgrade item stands, and what buying it does. Its stage lives in the store, so it needs no scene: the
// target screen asks about all the items while no rack is built.
#pragma once

#include "upgrades/UpgradeCatalogue.h"

namespace saltmarrow {

class UpgradeItems {
public:
    /// No purchase takes a cooking or making time below this.
    static constexpr int shortestSeconds = 2;

    explicit UpgradeItems(const UpgradeKind& row, int table = 0) : kind(row), tableNumber(table) {}

    const UpgradeKind& kind;
    int tableNumber;

    // As of the last walk.
    bool isUnlocked = false;
    bool isUpgradedComplete = false;
    /// This is the level on which its first purchase is pointed out.
    bool isOnTrial = false;
    /// The stage: 1 with nothing bought. It is also how many stoves, plates or glasses are open.
    int unlockedNumber = 1;
    int priceOfUpgrade = 0;
    /// The time, price or stock now, and after the next purchase.
    int advantageFrom = 0, advantageTo = 0;

    /// Walks the stage keys, for a player about to play that level.
    void updateStatusOfUpgrade(int levelNumber);
    /// Gives the goods of the stage that the last walk found. Taking the coins is up to the caller.
    void upgradeClickedItem() const;
    static void upgradeComplete(std::string_view itemName, std::string_view currencyName, int price);
    bool canBeBoughtWith(int coins) const { return isUnlocked && !isUpgradedComplete && coins >= priceOfUpgrade; }

private:
    int trialPrice() const;
    int effectFactor() const;
    void readAdvantage();
};

} // namespace saltmarrow
