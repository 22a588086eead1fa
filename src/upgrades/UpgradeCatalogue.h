// Everything that coins can buy for a kitchen: a row for each item, with its gate, its prices and what it changes.
#pragma once

#include "core/data/StoredValue.h"
#include "core/data/Worlds.h"

#include <span>
#include <vector>

namespace saltmarrow {

/// What a purchase changes besides its stage key, which is what opens a stove or a plate and picks the finer pictures.
struct UpgradeEffect {
    enum class Kind { None, Faster, Dearer, MoreCupCakes };

    Kind kind = Kind::None;
    /// The time that falls, or the price that rises.
    StoredValue value{};
    /// By how much: with the first purchase, and with each later one.
    int firstStep = 0, laterStep = firstStep;
    /// A faster stove also takes longer to burn its food.
    StoredValue burningTime{};
};

/// The item opens with `level`. Its locked message names `shownLevel`.
struct UpgradeGate {
    int level = 1, shownLevel = level;
};

/// On one level the first purchase is pointed out, and as a rule is free.
struct UpgradeTrial {
    enum class Price { Free, Usual, AllButSome };

    int level = 0;
    Price price = Price::Free;
    /// The coins that AllButSome leaves the player.
    int coinsLeft = 0;
};

struct UpgradeKind {
    const char* name;
    /// The purchase made at stage k stores 1 under this prefix followed by k.
    std::string prefix;
    UpgradeGate gate;
    /// One for each purchase.
    std::vector<int> prices;
    UpgradeEffect effect{};
    UpgradeTrial trial{};

    /// A second prefix that is stored along with the first.
    Key companionPrefix = nullptr;
    /// A count of the purchases, and what it starts from.
    Key tally = nullptr;
    int tallyStart = 0;
    /// A price of 0 reads "Free".
    bool saysFree = false;

    int lastStage() const { return static_cast<int>(prices.size()) + 1; }
    /// Marks the purchase of that stage as made, which is all that the kitchen needs to open and dress things.
    void storeStage(int stage) const;
};

/// In the order they stand on the rack.
std::span<const UpgradeKind> upgradesOf(Counter counter);
/// No counter has this machine, so it stands on no rack.
const UpgradeKind& iceCreamMachineUpgrade();

/// The counters whose upgrades share the rack of a world, 1 to 4.
std::vector<Counter> countersOfWorld(int world);
/// The "GP_NO" of the counter's levels.
int tableNumberOf(Counter counter);

} // namespace saltmarrow
