// Finds each new portion a holder, and takes the level's start and the boosts to every maker, refill machine and
// holder.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Holder;
class Jicer_Soda_Manager;
class Machine;
class Product;

class HolderManager : public Component {
public:
    Links<Machine> machines;
    /// Those of one kind are filled in this order.
    Links<Holder> holders;
    Link<Node> trash;
    /// On the counter that has one. Its nozzles are among the machines.
    Link<Jicer_Soda_Manager> sodaBank;

    /// With no holder free the portion is thrown away, at no cost to the player.
    void placeOnTable(Product& item);

    /// At level start: opens what has been bought, and sets the refill machines going.
    void upgradeItems();
    void activeInstantCooking();
    void autoServePowerUpisActive();
    void serveReadyItems();
    /// Empties the cake holders.
    void doFreeSpaces();
};

} // namespace saltmarrow
