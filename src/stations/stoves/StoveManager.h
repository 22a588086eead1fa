// Owns the stoves of a kitchen: finds one for each raw item, applies upgrades and boosts, and reports burns.
#pragma once

#include "engine/scene/Component.h"
#include "stations/stoves/Food.h"

namespace saltmarrow {

class CookingItem;
class GameManager;
class Stove;

class StoveManager : public Component {
public:
    Link<GameManager> gameManager;
    /// Of every kind, in the order in which they are offered items.
    Links<Stove> stoves;

    Links<Stove> stovesOf(Food food) const;

    /// Gives the item to the first stove of its kind that is open and free, or else destroys it.
    void placeItemOnStove(CookingItem& item);
    void upgradeStoves();
    void saveBurntPowerUp();
    void activeInstantCooking();
    void itemIsBurnt(int number);
    /// Empties the grills, pans and ovens of the home counters.
    void doFreeStoves();

private:
    Routine resetCover(Link<Node> cover);
};

} // namespace saltmarrow
