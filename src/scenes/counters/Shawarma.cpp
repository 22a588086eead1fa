// The shawarma counter: wraps on the left, mandi on the right, coffee and hummus at the ends.
#include "core/kitchen/decor/ActionManager.h"
#include "core/kitchen/decor/Decor.h"
#include "scenes/counters/Counters.h"
#include "scenes/counters/Worktop.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StationParts.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

void addNight(Kitchen& kitchen) {
    using enum TweenActionType;
    Node& room = kitchen.room;
    for (const Vec2 at : {Vec2{-690, 380}, Vec2{-290, 350}, Vec2{170, 360}, Vec2{740, 384}})
        room.addImage("bazaar/star", at).add<ActionManager>(SCALE);
    for (const int x : {-480, 0, 480}) room.addImage("bazaar/lantern", {x, 454}).add<ActionManager>(PUNCH);

    Node& moth = room.addChild("Moth", {50, 380});
    moth.add<MoveBees>(std::vector<Vec2>{{0, 410}, {-60, 370}, {-30, 310}, {44, 320}});
    moth.addImage("bazaar/moth").add<ActionManager>(ROTATE360FLIPY);
}

/// The knife goes up and down, first through a whole potato and then through what is left of it.
std::vector<std::string> choppingFrames() {
    constexpr int strokesPerHalf = 6;
    std::vector<std::string> frames;
    for (const std::string& half : std::array<std::string, 2>{"shawarma/whole", "shawarma/halved"})
        for (int stroke = 0; stroke < strokesPerHalf; ++stroke)
            frames.insert(frames.end(), {half + "-up", half + "-down"});
    return frames;
}

void addWraps(Kitchen& kitchen) {
    addFood(kitchen, {.kind = Food::ShawarmaMeat,
                      .art = "shawarma/meat",
                      .source = {-505, shelfY},
                      .stove = "shawarma/spit",
                      .stoves = {{-576, -104}, {-466, -104}, {-356, -104}},
                      .tapSize = {104, 180},
                      .gauge = {24, 86},
                      .smoke = {0, 50}});
    addFood(kitchen, {.kind = Food::ShawarmaBread,
                      .art = "shawarma/bread",
                      .source = {-685, shelfY},
                      .stove = "shawarma/saj",
                      .stoves = {{-576, -268}, {-466, -268}, {-356, -268}},
                      .tapSize = {104, 100},
                      .gauge = {24, 48}});
    addPlates(kitchen, PlateKind::ShawarmaPlate, columnOfThree(-192));
    addAddOn(kitchen, AddOnKind::AdOn1_4, "shawarma/sauce-source", {-335, shelfY});
    Node& board = addCutter(kitchen, {.kind = AddOnKind::AdOn4_5,
                                      .art = "shawarma/fries-source",
                                      .frames = choppingFrames(),
                                      .at = {-155, shelfY},
                                      .saucer = "shawarma/fries-dish",
                                      .portion = "shawarma/portion",
                                      .saucers = columnOfThree(-38)});
    board.add<CheckForFries>().smok = addSmoke(board, SmokeKind::Steam);
}

void addMandi(Kitchen& kitchen) {
    addFood(kitchen, {.kind = Food::MandiRice,
                      .art = "mandi/rice",
                      .source = {130, shelfY},
                      .stove = "mandi/cooker",
                      .stoves = columnOfThree(168),
                      .lid = "mandi/lid",
                      .hinge = {-62, 2}});
    addFood(kitchen, {.kind = Food::MandiMeat,
                      .art = "mandi/meat",
                      .source = {305, shelfY},
                      .stove = "mandi/pit",
                      .stoves = columnOfThree(344)});
    addPlates(kitchen, PlateKind::MandiPlate, columnOfThree(538));
    addAddOn(kitchen, AddOnKind::AdOn2_4, "mandi/salad-source", {480, shelfY});
    addAddOn(kitchen, AddOnKind::AdOn4_4, "mandi/sauce-source", {640, shelfY});
}

} // namespace

void buildShawarma(Kitchen& kitchen) {
    addBackdrops(kitchen, "bazaar");
    addNight(kitchen);

    addMachine(kitchen, MachineKind::CoffeeMachine,
               {.sheet = "espresso", .at = {-800, -84}, .places = rowAround({-800, placesY})});
    addWraps(kitchen);
    addMandi(kitchen);
    addMachine(kitchen, MachineKind::HummusMaking,
               {.sheet = "hummus", .at = {796, -90}, .places = rowAround({796, placesY})});

    addBin(kitchen, {-870, shelfY});
    addCupcakeStand(kitchen, {840, shelfY});
}

} // namespace saltmarrow
