// The seafood counter: lobster on the left, fish on the right, lemonade and soup at the ends.
#include "core/kitchen/decor/ActionManager.h"
#include "core/kitchen/decor/Decor.h"
#include "scenes/counters/Counters.h"
#include "scenes/counters/Worktop.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

void addHarbour(Kitchen& kitchen) {
    using enum TweenActionType;
    Node& room = kitchen.room;
    room.addImage("seafood/beacon", {-892, 397}).add<ActionManager>(SCALE);
    room.addImage("seafood/gull", {-620, 380}).add<MoveBees>(std::vector<Vec2>{{-700, 410}, {-820, 380}, {-720, 340}});
    room.addImage("seafood/gull", {120, 390})
        .setScale(0.7F)
        .add<MoveBeeGolden>(std::vector<Vec2>{{240, 410}, {380, 380}, {250, 350}});

    auto& voyage = room.add<PathGeneratorBazier>();
    voyage.movingObject = room.addImage("seafood/boat", {-340, 216});
    voyage.waypoints = {{-100, 206}, {150, 222}, {380, 212}};
    voyage.speed = 120;
    room.addImage("seafood/boat", {820, 240}).setScale(0.55F).add<FlipCharacter>();
    room.addImage("seafood/wheel", {480, 330}).setScale(0.85F).add<ActionManager>(ROTATE360);

    Node& crab = kitchen.counter.addImage("seafood/crab", {-8, -130});
    crab.add<ActionManager>(PUNCH);
    crab.addImage("seafood/crab-lids", {0, 25}).setScale(0).add<ActionManager>(BLINKEYE);
}

} // namespace

void buildSeafood(Kitchen& kitchen) {
    addBackdrops(kitchen, "seafood");
    addHarbour(kitchen);

    addJug(kitchen, JugKind::LemonDrinkJuicer,
           {.sheet = "lemon", .at = {-780, -76}, .places = rowAround({-780, placesY})});

    addFood(kitchen, {.kind = Food::Ghinga,
                      .art = "lobster/lobster",
                      .source = {-560, shelfY},
                      .stove = "lobster/pot",
                      .stoves = columnOfThree(-470)});
    addPlates(kitchen, PlateKind::GhinghaPlate, columnOfThree(-226));
    addAddOn(kitchen, AddOnKind::GhingaSaladAdOn, "lobster/salad-source", {-360, shelfY});
    addAddOn(kitchen, AddOnKind::GhinghaOrangesAdOn, "lobster/oranges-source", {-190, shelfY});

    addFood(kitchen, {.kind = Food::FishChinese,
                      .art = "bream/fish",
                      .source = {130, shelfY},
                      .stove = "bream/griddle",
                      .stoves = columnOfThree(226)});
    addPlates(kitchen, PlateKind::FishChinesePlate, columnOfThree(470));
    addAddOn(kitchen, AddOnKind::FishSaladAdOn, "bream/salad-source", {325, shelfY});
    addAddOn(kitchen, AddOnKind::FishKatchupAdOn, "bream/ketchup-source", {470, shelfY});
    addAddOn(kitchen, AddOnKind::FishMusterdAdOn, "bream/mustard-source", {590, shelfY});

    addJug(kitchen, JugKind::SoupBreakFastJuicer,
           {.sheet = "soup", .at = {780, -90}, .places = rowAround({780, placesY})});

    addBin(kitchen, {-840, shelfY});
    addCupcakeStand(kitchen, {830, shelfY});
}

} // namespace saltmarrow
