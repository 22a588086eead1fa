// The base of every source on a counter: raw foods, add-ons, buns, makers and the cupcake stock.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class TappingItems : public TapHandler {
public:
    /// What it adds to a plate: coins, and an ingredient of the dish catalogue.
    int priceOfItem = 0;
    std::string nameOfItem;
    bool isClickable = true;
    bool byDefaultUnlock = false;
    /// Shown once in the life of a save, when the item first appears.
    Link<Node> unlockParticles;

    /// By default, or because a level has unlocked an object of this name.
    bool isUnlockedItem() const;
    /// Shows the item if it is unlocked, the first time with its sparkle and sound, and hides it if not.
    virtual void DoActiveItems();
};

} // namespace saltmarrow
