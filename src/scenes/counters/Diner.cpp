// The diner, from left to right: juice, burgers, fried fish and cake.
#include "core/kitchen/decor/Decor.h"
#include "engine/Engine.h"
#include "scenes/counters/Counters.h"
#include "scenes/counters/Layout.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

using namespace layout;

// Moves the boat and the gulls with tweens that run to and fro without end.
void addHarbour(Node& room) {
    Node& boat = room.addImage("diner/boat", fromTopLeft(1560, 336));
    // The starting angle matters: the tween goes from here to 4 and back, so the boat rocks evenly
    // about level. From 0 it would lean to one side only.
    boat.rotation = -4;
    boat.image().tween().rotate(4, 1.8F, Ease::InOutQuad).loop(Loop::PingPong);
    boat.image().tween().moveBy({90, 0}, 16, Ease::InOutQuad).loop(Loop::PingPong);

    // Both gulls fly the same route, given as offsets from where each starts. Another gull needs
    // only another start.
    for (const Vec2 start : {fromTopLeft(110, 160), fromTopLeft(1600, 220)}) {
        Node& gull = room.addImage("diner/gull", start);
        gull.add<MoveBees>(std::vector{start + Vec2{110, 14}, start + Vec2{220, -20}, start + Vec2{110, -40}});
        // Squeezes the height to 0.4 and back, which looks like beating wings; one beat takes 0.8
        // seconds.
        gull.image().tween().scale({1, 0.4F}, 0.4F, Ease::InOutQuad).loop(Loop::PingPong);
    }
}

void addBurgers(Kitchen& kitchen) {
    addPlates(kitchen, PlateKind::PattyPlate,
              {fromTopLeft(432, 650), fromTopLeft(616, 650), fromTopLeft(432, 790), fromTopLeft(616, 790)});
    // The node is kept because the bun button below is given it, so the patties have to be added
    // first. The grates are 180 apart across and 126 down; a `tapSize` of 170 by 116 leaves 10
    // each way.
    Node& patties = addFood(kitchen, {.kind = Food::Patty,
                                      .art = "burger/patty",
                                      .source = onShelf(975),
                                      .stove = "diner/grate",
                                      .stoves = {fromTopLeft(832, 638), fromTopLeft(1012, 638), fromTopLeft(832, 764),
                                                 fromTopLeft(1012, 764)},
                                      .tapSize = {170, 116}});
    addBunButton(kitchen, "burger/bun-source", onShelf(780), patties);
    // The shelf runs leftwards from the patties at 975 in steps of 195 to 390, then one of 155 to
    // 235. The bin follows at 92.
    addAddOn(kitchen, AddOnKind::AdOn1, "burger/tomato-source", onShelf(585));
    addAddOn(kitchen, AddOnKind::AdOn2, "burger/lettuce-source", onShelf(390));
    addAddOn(kitchen, AddOnKind::AdOn3, "burger/ketchup-source", onShelf(235));
}

void addFish(Kitchen& kitchen) {
    // The pans are 106 apart and `tapSize` is 104 high, so only 2 is left between them.
    addFood(kitchen, {.kind = Food::Fish,
                      .art = "fishpan/fish",
                      .source = onShelf(1230),
                      .stove = "fishpan/pan",
                      .stoves = {fromTopLeft(1224, 600), fromTopLeft(1224, 706), fromTopLeft(1224, 812)},
                      .tapSize = {180, 104},
                      .gauge = {74, 36}});
    // The same step of 106 as the pans, 6 lower, so each plate lies beside its pan.
    addPlates(kitchen, PlateKind::FishPlate, {fromTopLeft(1472, 606), fromTopLeft(1472, 712), fromTopLeft(1472, 818)});
    addAddOn(kitchen, AddOnKind::AdOn4, "fishpan/dressing-source", onShelf(1472));
}

} // namespace

// Stations are added from left to right, and each picks its own x, so widening one means checking
// its neighbours by hand.
void buildDiner(Kitchen& kitchen) {
    addBackdrops(kitchen, "diner");
    addHarbour(kitchen.room);
    addJug(kitchen, JugKind::Juicer,
           {.sheet = "juice", .at = fromTopLeft(164, 618), .places = rowAround(fromTopLeft(164, 816))});
    addBurgers(kitchen);
    addFish(kitchen);
    // The cake maker is a machine and not a food with stoves, so it brings its own places, in a
    // row about 1751.
    addMachine(kitchen, MachineKind::CakeMaker,
               {.sheet = "cakemaker", .at = fromTopLeft(1750, 640), .places = rowAround(fromTopLeft(1751, 820))});
    addBin(kitchen, onShelf(92));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
