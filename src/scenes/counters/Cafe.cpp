// The café, from left to right: coffee, the ovens, the cakes being decorated, and waffles.
#include "engine/Engine.h"
#include "scenes/counters/Counters.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StationParts.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

constexpr Vec2 onShelf(float x) {
    return fromTopLeft(x, 1000);
}

void addLampsAndTeapot(Node& room) {
    float swing = 3;
    for (const float x : {460.0F, 1166.0F, 1464.0F}) {
        Node& lamp = room.addImage("cafe/lamp", fromTopLeft(x, 66));
        lamp.rotation = swing;
        swing = -swing;
        lamp.image().tween().rotate(swing, 2.2F, Ease::InOutQuad).loop(Loop::PingPong);
    }
    addSmoke(room, SmokeKind::Steam, fromTopLeft(620, 182)).setScale(0.45F).show();
}

void addCakes(Kitchen& kitchen) {
    addFood(kitchen, {.kind = Food::Cakes,
                      .art = "oven/sponge",
                      .source = onShelf(340),
                      .stove = "oven/oven",
                      .front = "oven/door",
                      .stoves = {fromTopLeft(447, 718), fromTopLeft(647, 718), fromTopLeft(847, 718)},
                      .tapSize = {186, 200},
                      .gauge = {58, 132},
                      .smoke = {0, 124}});
    addPlates(kitchen, PlateKind::CakePlate, {fromTopLeft(1098, 672), fromTopLeft(1286, 672), fromTopLeft(1192, 798)});
    addAddOn(kitchen, AddOnKind::CreamYellowAdOn, "toppings/cream-yellow", onShelf(570));
    addAddOn(kitchen, AddOnKind::CreamRedAdOn, "toppings/cream-red", onShelf(730));
    addAddOn(kitchen, AddOnKind::CreamPurpleAdOn, "toppings/cream-purple", onShelf(890));
    addAddOn(kitchen, AddOnKind::StrawbrryAdOn, "toppings/strawberries", onShelf(1110));
    addAddOn(kitchen, AddOnKind::PurpleBerryAdOn, "toppings/blueberries", onShelf(1310));
    addAddOn(kitchen, AddOnKind::ChocolateAdOn, "toppings/chocolate", onShelf(1510));
}

} // namespace

void buildCafe(Kitchen& kitchen) {
    addBackdrops(kitchen, "cafe");
    addLampsAndTeapot(kitchen.room);
    addJug(kitchen, JugKind::CoffeeJuicer,
           {.sheet = "coffee", .at = fromTopLeft(164, 626), .places = rowAround(fromTopLeft(165, 814))});
    addCakes(kitchen);
    addWaffleIrons(kitchen, "waffle", rowAround(fromTopLeft(1666, 768), {158, 0}));
    addBin(kitchen, onShelf(92));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
