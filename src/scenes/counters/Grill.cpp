// The grill on the beach terrace, from left to right: soda, shashlik, fried rice, fries and pies.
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

// The gull waypoints are added after fromTopLeft has converted the start, so they are offsets in
// scene units and not drawing coordinates. The lanterns have different periods, so they drift out
// of step.
void addTerrace(Node& room) {
    addSwinging(room, "grill/lantern", fromTopLeft(946, 80), 7, 1.9F);
    // The negative angle starts this lantern tilted at +6, against -7 and -6 for the other two.
    addSwinging(room, "grill/lantern", fromTopLeft(34, 96), -6, 2.2F);
    addSwinging(room, "grill/lantern", fromTopLeft(1884, 94), 6, 2.4F);
    for (const Vec2 start : {fromTopLeft(600, 230), fromTopLeft(1080, 200)})
        room.addImage("grill/gull", start)
            .add<MoveBees>(std::vector{start + Vec2{140, 30}, start + Vec2{300, 0}, start + Vec2{160, -24}});
}

void addShashlik(Kitchen& kitchen) {
    // The rows of a column are 104 apart (608, 712, 816), so a tap area 100 high leaves 4 between
    // neighbours. A taller one would make them overlap.
    addFood(kitchen, {.kind = Food::Shashlik,
                      .art = "shashlik/skewers",
                      .source = onShelf(444),
                      .stove = "shashlik/coals",
                      .stoves = column(444),
                      .tapSize = {190, 100},
                      .gauge = {80, 32}});
    // The plates stand 210 to the right of the coals, past the 190-wide tap areas.
    addPlates(kitchen, PlateKind::ShashlikPlate, column(654));
    addAddOn(kitchen, AddOnKind::AdOn1_1, "shashlik/onion-bowl", onShelf(622));
    addAddOn(kitchen, AddOnKind::AdOn3_1, "shashlik/sauce-bottle", onShelf(748));
}

void addRice(Kitchen& kitchen) {
    addFood(kitchen, {.kind = Food::ChiniesRice,
                      .art = "rice/rice",
                      .source = onShelf(900),
                      .stove = "rice/wok",
                      .stoves = column(876),
                      .tapSize = {180, 100},
                      .gauge = {74, 32}});
    // As with the shashlik, the plates keep clear of the stoves: 1090 against 876 is 214, and the
    // tap areas here are 180 wide.
    addPlates(kitchen, PlateKind::ChiniesRicePlate, column(1090));
    addAddOn(kitchen, AddOnKind::AdOn2_1, "rice/sauce-bottle", onShelf(1040));
    addAddOn(kitchen, AddOnKind::AdOn4_1, "rice/salad-bowl", onShelf(1170));
}

} // namespace

void buildGrill(Kitchen& kitchen) {
    addBackdrops(kitchen, "grill");
    addTerrace(kitchen.room);
    addMachine(kitchen, MachineKind::Juicer_Soda,
               {.sheet = "soda", .at = fromTopLeft(170, 628), .places = rowAround(fromTopLeft(170, 816))});
    addShashlik(kitchen);
    addRice(kitchen);
    // The places use 816, the height of the front row of a column, so portions line up with the
    // nearest plates.
    addMachine(kitchen, MachineKind::Fryer,
               {.sheet = "fries",
                .at = fromTopLeft(1368, 630),
                .places = rowAround(fromTopLeft(1368, 816)),
                .steam = Vec2{0, 30}});
    // This machine is drawn at 0.78 of its size and passes its own second argument to rowAround,
    // which the soda and the fries leave at its default. Check the places again if the scale
    // changes.
    addMachine(kitchen, MachineKind::PieMaker,
               {.sheet = "pie",
                .at = fromTopLeft(1729, 648),
                .places = rowAround(fromTopLeft(1729, 824), {114, 0}),
                .scale = 0.78F,
                .steam = Vec2{66, 124}});
    addBin(kitchen, onShelf(110));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
