// A saucer on which one portion waits (cut onion, cut fries, a jalaibi in its syrup) until a tap moves it to a dish.
// It is never served or binned.
#pragma once

#include "serving/plates/Plate.h"

namespace saltmarrow {

class StagingPlate : public Plate {
public:
    using Plate::Plate;

    /// How the portion looks while it waits.
    Sprite portionImage;

    void placeItem(const Portion& portion, PlateSlot slot) override;
    void onTap() override;

private:
    Portion held;
};

} // namespace saltmarrow
