// The seafood counter: lobster on the left, fish on the right, lemonade and soup at the ends.
#include "core/kitchen/decor/ActionManager.h"
#include "core/kitchen/decor/Decor.h"
#include "scenes/counters/Counters.h"
#include "scenes/counters/Layout.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

using namespace layout;

// The positions here are scene coordinates, not drawing coordinates, so they do not go through
// fromTopLeft. Scenery hangs from the room, while the crab hangs from the counter and stays with
// it.
void addHarbour(Kitchen& kitchen) {
    using enum TweenActionType;
    Node& room = kitchen.room;
    room.addImage("seafood/beacon", {-892, 397}).add<ActionManager>(SCALE);
    room.addImage("seafood/gull", {-620, 380}).add<MoveBees>(std::vector<Vec2>{{-700, 410}, {-820, 380}, {-720, 340}});
    room.addImage("seafood/gull", {120, 390})
        .setScale(0.7F)
        .add<MoveBeeGolden>(std::vector<Vec2>{{240, 410}, {380, 380}, {250, 350}});

    // The path component sits on the room and moves the boat through a link, so the boat must be
    // assigned to movingObject. It starts at x -340 and its waypoints lead right to 380.
    auto& voyage = room.add<PathGeneratorBazier>();
    voyage.movingObject = room.addImage("seafood/boat", {-340, 216});
    voyage.waypoints = {{-100, 206}, {150, 222}, {380, 212}};
    voyage.speed = 120;
    // This boat gets no path: the voyage holds a link to the first one only.
    room.addImage("seafood/boat", {820, 240}).setScale(0.55F).add<FlipCharacter>();
    room.addImage("seafood/wheel", {480, 330}).setScale(0.85F).add<ActionManager>(ROTATE360);

    Node& crab = kitchen.counter.addImage("seafood/crab", {-8, -130});
    crab.add<ActionManager>(PUNCH);
    // The lids are a child of the crab, so they follow its movement. They start at scale 0 and
    // stay unseen until something scales them up.
    crab.addImage("seafood/crab-lids", {0, 25}).setScale(0).add<ActionManager>(BLINKEYE);
}

} // namespace

void buildSeafood(Kitchen& kitchen) {
    addBackdrops(kitchen, "seafood");
    addHarbour(kitchen);

    addJug(kitchen, JugKind::LemonDrinkJuicer,
           {.sheet = "lemon", .at = fromTopLeft(180, 616), .places = rowAround(fromTopLeft(180, 822))});

    // No tap size or gauge is given, so the defaults of the food's description apply, unlike at
    // the grill.
    addFood(kitchen, {.kind = Food::Ghinga,
                      .art = "lobster/lobster",
                      .source = onShelf(420),
                      .stove = "lobster/pot",
                      .stoves = column(490)});
    // Plates stand 244 to the right of their stoves on both halves of this counter: 734 against
    // 490 here, 1430 against 1186 for the fish.
    addPlates(kitchen, PlateKind::GhinghaPlate, column(734));
    addAddOn(kitchen, AddOnKind::GhingaSaladAdOn, "lobster/salad-source", onShelf(610));
    addAddOn(kitchen, AddOnKind::GhinghaOrangesAdOn, "lobster/oranges-source", onShelf(770));

    addFood(kitchen, {.kind = Food::FishChinese,
                      .art = "bream/fish",
                      .source = onShelf(1090),
                      .stove = "bream/griddle",
                      .stoves = column(1186)});
    // The ketchup shares x 1430 with this column, but it stands on the shelf at 1000, well below
    // the front plate at 816.
    addPlates(kitchen, PlateKind::FishChinesePlate, column(1430));
    addAddOn(kitchen, AddOnKind::FishSaladAdOn, "bream/salad-source", onShelf(1285));
    addAddOn(kitchen, AddOnKind::FishKatchupAdOn, "bream/ketchup-source", onShelf(1430));
    addAddOn(kitchen, AddOnKind::FishMusterdAdOn, "bream/mustard-source", onShelf(1550));

    addJug(kitchen, JugKind::SoupBreakFastJuicer,
           {.sheet = "soup", .at = fromTopLeft(1740, 630), .places = rowAround(fromTopLeft(1740, 822))});

    // The bin and the cupcakes take the two ends of the shelf, so sources added later have to fit
    // between 120 and 1790.
    addBin(kitchen, onShelf(120));
    addCupcakeStand(kitchen, onShelf(1790));
}

} // namespace saltmarrow
