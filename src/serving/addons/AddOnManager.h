// Lists a counter's vegetables, sauces and sweets, for the passes that reach them all.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class AddOn;
enum class AddOnKind;

class AddOnManager : public Component {
public:
    Links<AddOn> addOns;

    void upgradeItems();
    void activeInstantCooking();
    void disableTouch() { setClickable(false); }
    void enableTouch() { setClickable(true); }
    /// Sends a portion of that add-on without a tap.
    void adAdOnInPlateAuto(AddOnKind kind);

private:
    void setClickable(bool clickable);
};

} // namespace saltmarrow
