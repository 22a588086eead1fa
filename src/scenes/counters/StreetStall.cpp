// The stall in the bazaar, from left to right: lassi, dosa, poori with bhaji, and gol gappy.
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

void addBazaar(Node& room) {
    // Each kite loops around its own start, so moving a start moves the whole path with it.
    for (const Vec2 start : {fromTopLeft(780, 190), fromTopLeft(1270, 180)})
        room.addImage("street/kite", start)
            .add<MoveBees>(std::vector{start + Vec2{60, 24}, start + Vec2{120, -6}, start + Vec2{50, -24}});
    // The period is declared in the loop's header and raised after use, so the bells swing at 1.6,
    // 1.9 and 2.2 seconds each way and do not move as one.
    for (float seconds = 1.6F; const float x : {490.F, 950.F, 1410.F}) {
        addSwinging(room, "street/bell", fromTopLeft(x, 80), 5, seconds);
        seconds += 0.3F;
    }
}

// Shared by the dosa, the poori and the bhaji, which differ in food, art and place. The last two
// numbers are both floats, so swapping them compiles: first the column of vessels, then the source
// on the shelf.
void addHearth(Kitchen& kitchen, Food food, const char* art, const char* vessel, float x, float sourceX) {
    addFood(kitchen, {.kind = food,
                      .art = art,
                      .source = onShelf(sourceX),
                      .stove = vessel,
                      .stoves = column(x),
                      .tapSize = {170, 100},
                      .gauge = {64, 32}});
}

void addDosa(Kitchen& kitchen) {
    addHearth(kitchen, Food::Dosa, "dosa/dosa", "dosa/tawa", 434, 366);
    addPlates(kitchen, PlateKind::DosaPlate, column(625));
    addAddOn(kitchen, AddOnKind::AdOn1_2, "dosa/salad-bowl", onShelf(524));
    addAddOn(kitchen, AddOnKind::AdOn3_2, "dosa/sauce-pot", onShelf(664));
}

// The karahi and the pot are 180 apart, so the 170-wide tap areas from addHearth leave 10 between
// them. Both foods share the one column of plates.
void addPoori(Kitchen& kitchen) {
    addHearth(kitchen, Food::Poori, "poori/poori", "poori/karahi", 840, 856);
    addHearth(kitchen, Food::Bhaji, "poori/bhaji", "poori/pot", 1020, 1036);
    addPlates(kitchen, PlateKind::PooriPlate, column(1211));
    addAddOn(kitchen, AddOnKind::AdOn2_2, "poori/sauce-pot", onShelf(1200));
    // The knife alternates cut1 and cut2 three times, then cut3 and cut4 twice, eleven frames with
    // the opening cut0. The saucers stand in a column straight behind the board, at the same x of
    // 1386.
    addCutter(kitchen, {.kind = AddOnKind::AdOn4_2,
                        .art = "poori/board",
                        .frames = {"poori/cut0", "poori/cut1", "poori/cut2", "poori/cut1", "poori/cut2", "poori/cut1",
                                   "poori/cut2", "poori/cut3", "poori/cut4", "poori/cut3", "poori/cut4"},
                        .at = onShelf(1386),
                        .saucer = "poori/saucer",
                        .portion = "poori/portion",
                        .saucers = column(1386)});
}

} // namespace

void buildStreetStall(Kitchen& kitchen) {
    addBackdrops(kitchen, "street");
    addBazaar(kitchen.room);
    addMachine(kitchen, MachineKind::Chatti_Lassi,
               {.sheet = "lassi", .at = fromTopLeft(172, 626), .places = rowAround(fromTopLeft(172, 816))});
    addDosa(kitchen);
    addPoori(kitchen);
    // The places centre on 1694, not on the machine's 1696, and pass their own second argument to
    // rowAround. Keep them apart from the machine's position when moving either.
    addMachine(kitchen, MachineKind::GolGappyMaker,
               {.sheet = "golgappy",
                .at = fromTopLeft(1696, 636),
                .places = rowAround(fromTopLeft(1694, 822), {130, 0}),
                .scale = 0.9F});
    // The shelf's sources run from 366 to 1386, which leaves these two ends free.
    addBin(kitchen, onShelf(110));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
