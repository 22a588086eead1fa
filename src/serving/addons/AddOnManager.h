// Lists a counter's vegetables, sauces and sweets, for the passes that reach a whole family of them, or all three.
#pragma once

#include "engine/scene/Component.h"
#include "serving/addons/AddOnRules.h"

namespace saltmarrow {

class AddOn;

/// The add-ons of one family.
class AddOnList {
public:
    Links<AddOn> members;

    void disableTouch();
    void enableTouch();

protected:
    void upgradeAll();
    void hurryAll();
    /// Sends a portion of that add-on without a tap.
    void autoServe(AddOnKind kind);
};

struct VegitableManager : AddOnList {
    void upgradeVegitable() { upgradeAll(); }
    void activeInstantCooking() { hurryAll(); }
    void adAdOn1InPlateAuto() { autoServe(AddOnKind::AdOn1); }
    void adAdOn4InPlateAuto() { autoServe(AddOnKind::AdOn2); }
};

struct SauceManager : AddOnList {
    void upgradSauce() { upgradeAll(); }
    void instantCookPowerUp() { hurryAll(); }
    void adAdOn3InPlateAuto() { autoServe(AddOnKind::AdOn3); }
    void adAdOn2InPlateAuto() { autoServe(AddOnKind::AdOn4); }
};

struct SweetManager : AddOnList {
    void upgradItems() { upgradeAll(); }
};

class AddOnManager : public Component {
public:
    /// Of all families.
    Links<AddOn> addOns;
    VegitableManager vegitableManager;
    SauceManager sauceManager;
    SweetManager sweetManager;

    void add(AddOn& addOn);
    void upgradeItems();
    /// Only vegetables and sauces take any preparing.
    void activeInstantCooking();

private:
    AddOnList& listOf(AddOnFamily family);
};

} // namespace saltmarrow
