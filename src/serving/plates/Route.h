// What can be laid on a plate, and the way it takes there.
#pragma once

#include "engine/assets/Sprite.h"
#include "serving/plates/PlateRules.h"

namespace saltmarrow {

enum class Food;

/// One helping of an ingredient, on its way to a plate.
struct Portion {
    std::string nameOfItem;
    int priceOfItem = 0;
    Sprite picture;
};

/// A portion goes to the first open plate of a kind that has the slot free and holds what the portion needs.
struct Route {
    enum class Needs { Nothing, Bun, Main, BothParts };

    PlateKind plates;
    PlateSlot slot = PlateSlot::Main;
    Needs needs = Needs::Nothing;
    /// Sent just before, and just after, the portion is laid.
    TutorialCue before = {}, after = {};
    /// It is still in time for a plate that is flying to its customer.
    bool catchesUp = false;
    /// Debug lines: one as it sets out, and one once a plate takes it, in which "{}" stands for the plate's name.
    const char* logFirst = nullptr;
    const char* logOnPlate = nullptr;
};

/// From a stove.
const Route& routeOf(Food cooked);
/// From a staging plate to a dish.
const Route& routeFrom(PlateKind staging);

} // namespace saltmarrow
