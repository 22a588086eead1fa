// A place beside a machine where one portion waits to be served.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Product;
enum class MachineKind;

class Holder : public Component {
public:
    static constexpr float firstLegTime = 0.2F;
    static constexpr float foodGrowthTime = 0.4F;
    static constexpr float glassGrowthTime = 0.5F;

    explicit Holder(MachineKind maker) : kind(maker) {}

    /// The machine whose portions it takes.
    const MachineKind kind;
    Link<Product> itemOnPlace;
    Link<Node> lock;
    /// A portion flies here first, and then drops into place within `timeToReach`.
    Vec2 movePosition;
    float timeToReach = 0;
    int unlockedNumber = 0;
    bool isLocked = false;

    bool isFree() const { return !isLocked && !itemOnPlace; }

    void upgradeItem();
    void unlock();
    void placeOnPosition(Product& item);
    void serveItemAuto();
    void autoServePowerUpisActive();
    /// Throws away what it holds, unless a customer is about to get it.
    void doFreeSpaces();

private:
    /// A glass can be tapped at once, and is offered as it passes over its place.
    void placeGlassOnPosition(Product& glass);
    /// Food has to land first, though a packet of fries can be caught on its way.
    void placeFoodOnPosition(Product& food);
    bool isForFries() const;
};

} // namespace saltmarrow
