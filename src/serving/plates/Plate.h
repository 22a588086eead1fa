// A place on the counter that collects portions, one to a slot. The plate router decides which plate gets what.
#pragma once

#include "core/kitchen/OrderServingScript.h"
#include "serving/plates/Route.h"

#include <bitset>

namespace saltmarrow {

class PlateManager;

class Plate : public OrderServingScript {
public:
    explicit Plate(PlateKind kind) : rules(rulesOf(kind)) {}

    const PlateRules& rules;
    Link<PlateManager> plateManager;
    /// Holds a picture for each thing on the plate, named after its ingredient.
    Link<Node> parentOfItems;
    /// Shown in the plate's stead until it is bought.
    Link<Node> lockOfPlate;
    bool isLocked = false;
    /// Its number within its kind, from 0.
    int unlockedNumber = 0;

    bool holds(PlateSlot slot) const { return filled[static_cast<std::size_t>(slot)]; }
    bool accepts(const Route& route) const;
    /// Flying to a customer or to the bin.
    bool isOnItsWay() const { return isSentToCustomer || isBinned; }

    /// Opens the plate if it has been bought.
    void upgradeItems();
    virtual void placeItem(const Portion& portion, PlateSlot slot) = 0;
    /// Under the auto-serve boost, a plate that could be served offers itself shortly.
    virtual void serveAutoITem() {}
    /// Throws away what it holds, with no trip to the bin.
    virtual void doFreePlates() { removeItems(); }

protected:
    void fill(PlateSlot slot) { filled.set(static_cast<std::size_t>(slot)); }
    /// What every plate does first when it is given something.
    void commonThings(PlateSlot slot);
    /// What every plate does first when a tap is going to move its contents.
    void tellTutorialOfTap();
    void removeItems();

    bool isBinned = false;

private:
    bool canAdOnAdded(PlateSlot slot) const { return holds(PlateSlot::Main) && !holds(slot); }

    std::bitset<static_cast<std::size_t>(PlateSlot::AdOn5) + 1> filled;
};

} // namespace saltmarrow
