// Puts a raw food and its stoves on a counter.
//
//     addFood(kitchen, {.kind = Food::Egg, .art = "egg/egg", .source = {0, -460}, .stove = "egg/pan",
//                       .stoves = {{-90, -100}, {90, -100}, {-90, -220}, {90, -220}}});
#pragma once

#include "engine/scene/Node.h"
#include "stations/stoves/Food.h"

namespace saltmarrow {

struct Kitchen;

struct FoodLayout {
    Food kind;
    /// The stem of its pictures: "-source", "-raw", "-cooked" and "-burnt", with or without levels. A frame stove also
    /// needs "-cook0", "-float0" and "-char0" onwards, and the dosa "-spread0" onwards.
    std::string art;
    Vec2 source;
    /// Drawn under the food and over it; either may be left out.
    std::string stove = {}, front = {};
    /// The first is open from the start. Those further back come first, so that they are drawn behind.
    std::vector<Vec2> stoves;
    /// Where the food takes taps, and the middle of that area seen from the stove.
    Vec2 tapSize{150, 100}, tapCentre = {};
    /// Seen from the stove.
    Vec2 gauge{62, 44}, smoke{0, 10};
    /// A lid, drawn about its hinge, and where that hinge is.
    std::string lid = {};
    Vec2 hinge = {};
    /// Of each stove with its food.
    float scale = 1;
};

/// Returns the source, which is named after the food. The stoves are named as in "EggStove0".
Node& addFood(Kitchen& kitchen, const FoodLayout& layout);

} // namespace saltmarrow
