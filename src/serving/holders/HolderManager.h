// Finds each new portion a holder, and takes the level's start and the boosts to every maker, refill machine and
// holder.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Holder;
class Machine;
class Product;

class HolderManager : public Component {
public:
    Links<Machine> machines;
    /// Those of one kind are filled in this order.
    Links<Holder> holders;
    Link<Node> trash;

    /// With no holder free the portion is thrown away, at no cost to the player.
    void placeOnTable(Product& item);

    void upgradeItems();
    void activeInstantCooking();
    void autoServePowerUpisActive();
    void serveReadyItems();
};

} // namespace saltmarrow
