// Puts plates and add-ons on a counter. Sprites are named without their level ("diner/tomatoes"); what lies on a
// serving plate, and the plate itself, come from the dish catalogue.
//
//     addPlates(kitchen, PlateKind::FishPlate, {{270, -70}, {270, -172}, {270, -274}});
//     addAddOn(kitchen, AddOnKind::AdOn4, "diner/dressing", {290, -470});
#pragma once

#include "engine/scene/Node.h"
#include "serving/addons/AddOnRules.h"

namespace saltmarrow {

struct Kitchen;

/// The first plate is open and the others are bought in order. Each takes taps in 164 x 100 around its position;
/// a burger plate reaches 40 higher.
void addPlates(Kitchen& kitchen, PlateKind kind, const std::vector<Vec2>& positions);

/// The syrup bowls, and the picture of a jalaibi soaking in one. Like saucers they take taps in 100 x 96.
void addSheeraBowls(Kitchen& kitchen, std::string_view bowl, std::string_view soaking,
                    const std::vector<Vec2>& positions);

/// The tray that gives a burger plate its bun. It shakes, with `pattySource`, when a topping has no burger to go on.
Node& addBunButton(Kitchen& kitchen, std::string_view art, Vec2 at, Node& pattySource);

/// Named after its kind, and hidden until a level unlocks it. Takes taps on its picture, or at least 96 x 96.
Node& addAddOn(Kitchen& kitchen, AddOnKind kind, std::string_view art, Vec2 at);

struct CutterLayout {
    /// AdOn4_2 or AdOn4_5.
    AddOnKind kind;
    /// The board at rest, and through a cut.
    std::string art;
    std::vector<std::string> frames;
    Vec2 at;
    /// An empty saucer, the heap on it, and where the saucers stand.
    std::string saucer, portion;
    std::vector<Vec2> saucers;
};
Node& addCutter(Kitchen& kitchen, const CutterLayout& layout);

struct MixerLayout {
    /// The pratha sauce at rest, the bowl it is stirred in, and the finished sauce in that bowl.
    std::string art, bowl, sauce;
    Vec2 at;
};
Node& addMixer(Kitchen& kitchen, const MixerLayout& layout);

} // namespace saltmarrow
