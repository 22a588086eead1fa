// The café, from left to right: coffee, the ovens, the cakes being decorated, and waffles.
#include "engine/Engine.h"
#include "scenes/counters/Counters.h"
#include "scenes/counters/Layout.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StationParts.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

using namespace layout;

// The two lamps get opposite angles and different times, 2.5 and 2.8, so that they do not swing in
// step.
void addLampsAndTeapot(Node& room) {
    addSwinging(room, "cafe/lamp", fromTopLeft(940, 50), -3, 2.5F);
    addSwinging(room, "cafe/lamp", fromTopLeft(1876, 66), 3, 2.8F);
    addSmoke(room, SmokeKind::Steam, fromTopLeft(452, 134)).setScale(0.45F).show();
}

void addCakes(Kitchen& kitchen) {
    // The ovens stand 200 apart and `tapSize` is 186 wide, which leaves 14 between neighbours. The
    // door is a picture of its own, given as `front`.
    addFood(kitchen, {.kind = Food::Cakes,
                      .art = "oven/sponge",
                      .source = onShelf(447),
                      .stove = "oven/oven",
                      .front = "oven/door",
                      .stoves = {fromTopLeft(447, 718), fromTopLeft(647, 718), fromTopLeft(847, 718)},
                      .tapSize = {186, 200},
                      .gauge = {58, 132},
                      .smoke = {0, 124}});
    // Two plates with a third centred below them: 1192 is halfway between 1098 and 1286, and 126
    // further down.
    addPlates(kitchen, PlateKind::CakePlate, {fromTopLeft(1098, 672), fromTopLeft(1286, 672), fromTopLeft(1192, 798)});
    // The six toppings share the shelf with the sponge at 447 and the stand at 1790. Their steps
    // are 150 for the creams and 185 to 190 for the rest, so another topping would mean moving
    // these.
    addAddOn(kitchen, AddOnKind::CreamYellowAdOn, "toppings/cream-yellow", onShelf(730));
    addAddOn(kitchen, AddOnKind::CreamRedAdOn, "toppings/cream-red", onShelf(880));
    addAddOn(kitchen, AddOnKind::CreamPurpleAdOn, "toppings/cream-purple", onShelf(1030));
    addAddOn(kitchen, AddOnKind::StrawbrryAdOn, "toppings/strawberries", onShelf(1220));
    addAddOn(kitchen, AddOnKind::PurpleBerryAdOn, "toppings/blueberries", onShelf(1405));
    addAddOn(kitchen, AddOnKind::ChocolateAdOn, "toppings/chocolate", onShelf(1590));
}

} // namespace

void buildCafe(Kitchen& kitchen) {
    addBackdrops(kitchen, "cafe");
    addLampsAndTeapot(kitchen.room);
    addJug(kitchen, JugKind::CoffeeJuicer,
           {.sheet = "coffee", .at = fromTopLeft(164, 626), .places = rowAround(fromTopLeft(165, 814))});
    addCakes(kitchen);
    // The waffle irons need no plates or add-ons from here; they get a row centred on 1666 with a
    // step of 158.
    addWaffleIrons(kitchen, "waffle", rowAround(fromTopLeft(1666, 768), {158, 0}));
    addBin(kitchen, onShelf(92));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
