// The breakfast counter in the cottage, from left to right: smoothies, eggs, pancakes and coffee.
#include "core/kitchen/decor/ActionManager.h"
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

// Decoration only: it gets the room and not the kitchen, so it can add no station.
void addMorning(Node& room) {
    room.addImage("breakfast/sails", fromTopLeft(1726, 252)).add<ActionManager>(TweenActionType::ROTATE360);
    // The bee starts at 1190, 190, outside the four points of its route, which span 1280 to 1470
    // across.
    room.addImage("breakfast/bee", fromTopLeft(1190, 190))
        .add<MoveBees>(std::vector{fromTopLeft(1290, 130), fromTopLeft(1470, 150), fromTopLeft(1440, 260),
                                   fromTopLeft(1280, 200)});
}

// Two places, one 150 below the other. Eggs and pancakes both use it, which keeps their plates in
// line across the counter.
std::vector<Vec2> onPlacemats(float x) {
    return {fromTopLeft(x, 642), fromTopLeft(x, 792)};
}

void addEggs(Kitchen& kitchen) {
    // The pans form a grid with steps of 192 across and 126 down. With a `tapSize` of 184 by 120
    // that leaves 8 and 6 between neighbours, so a larger size or a closer grid would make them
    // overlap.
    addFood(kitchen,
            {.kind = Food::Egg,
             .art = "egg/egg",
             .source = onShelf(470),
             .stove = "egg/pan",
             .stoves = {fromTopLeft(458, 636), fromTopLeft(650, 636), fromTopLeft(458, 762), fromTopLeft(650, 762)},
             .tapSize = {184, 120}});
    addPlates(kitchen, PlateKind::EggPlate, onPlacemats(894));
    addAddOn(kitchen, AddOnKind::BreadAdOn, "egg/toast-rack", onShelf(650));
    addAddOn(kitchen, AddOnKind::ButterAdOn, "egg/butter-dish", onShelf(816));
    addAddOn(kitchen, AddOnKind::ChickenAdOn, "egg/chicken-tray", onShelf(992));
}

void addPancakes(Kitchen& kitchen) {
    // The griddle places share one x, 1129, between the egg plates at 894 and the pancake plates
    // at 1360.
    addFood(kitchen, {.kind = Food::PanCake,
                      .art = "pancake/pancake",
                      .source = onShelf(1200),
                      .stove = "pancake/griddle",
                      .stoves = column(1129),
                      .tapSize = {180, 100},
                      .gauge = {74, 32}});
    addPlates(kitchen, PlateKind::PanCakePlate, onPlacemats(1360));
    // At the same x as the plates that it serves.
    addAddOn(kitchen, AddOnKind::PanCakeAdOn, "pancake/syrup-jar", onShelf(1360));
}

} // namespace

void buildBreakfast(Kitchen& kitchen) {
    addBackdrops(kitchen, "breakfast");
    addMorning(kitchen.room);
    addJug(kitchen, JugKind::BreakFastJuicer,
           {.sheet = "drink", .at = fromTopLeft(175, 620), .places = rowAround(fromTopLeft(175, 814))});
    addEggs(kitchen);
    addPancakes(kitchen);
    // Gives `rowAround` a step of its own, 124 across, where the juice above takes the default.
    // Its middle is the x of the machine, 1702, so both must move together.
    addJug(kitchen, JugKind::BreakFastCoffee,
           {.sheet = "latte", .at = fromTopLeft(1702, 650), .places = rowAround(fromTopLeft(1702, 810), {124, 0})});
    // The bin and the stand take the two ends of the shelf, 110 and 1790; the food sources and
    // add-ons lie between them, from 470 to 1360.
    addBin(kitchen, onShelf(110));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
