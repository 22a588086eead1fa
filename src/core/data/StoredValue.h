// Small handles to integers in the settings store, so that a table row can name a price or a time.
#pragma once

#include "core/data/Key.h"

namespace saltmarrow {

/// A price, a time or a count. It reads as its starting value (assets/data/economy.json, else 0) until it is set.
struct StoredValue {
    Key key = nullptr;

    int get() const;
    void set(int value) const;
    explicit constexpr operator bool() const { return key != nullptr; }
};

/// A setting such as the sound or the music, which is on until the player turns it off.
bool isSwitchedOn(Key key);
/// Whether stove, plate or glass `number` of a kind has been bought.
bool isUnlocked(std::string_view prefix, int number);
/// 2, 1 or 0: the highest stage bought under a key prefix. Pictures are numbered by it.
int upgradeLevel(std::string_view prefix);
/// The picture of a three-level sprite for that stage: "diner/jug" gives "diner/jug-1".
std::string upgradedSprite(std::string_view sprite, std::string_view prefix);

} // namespace saltmarrow
