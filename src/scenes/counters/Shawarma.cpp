// The shawarma counter: wraps on the left, mandi on the right, coffee and hummus at the ends.
#include "core/kitchen/decor/ActionManager.h"
#include "core/kitchen/decor/Decor.h"
#include "scenes/counters/Counters.h"
#include "scenes/counters/Layout.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/MachineBuilders.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "scenes/kitchen/StationParts.h"
#include "scenes/kitchen/StoveBuilder.h"

namespace saltmarrow {
namespace {

using namespace layout;

// Stars and lanterns hang straight from the room. The moth needs two nodes, because two components
// animate it.
void addNight(Kitchen& kitchen) {
    using enum TweenActionType;
    Node& room = kitchen.room;
    for (const Vec2 at : {Vec2{-690, 380}, Vec2{-290, 350}, Vec2{170, 360}, Vec2{740, 384}})
        room.addImage("bazaar/star", at).add<ActionManager>(SCALE);
    for (const int x : {-480, 0, 480}) addSwinging(room, "bazaar/lantern", {x, 454}, 5, 1.8F);

    // The empty parent follows the path while the picture below it turns. Keeping the two on
    // separate nodes stops the turn from disturbing the flight, and the picture needs no position
    // of its own.
    Node& moth = room.addChild("Moth", {50, 380});
    moth.add<MoveBees>(std::vector<Vec2>{{0, 410}, {-60, 370}, {-30, 310}, {44, 320}});
    moth.addImage("bazaar/moth").add<ActionManager>(ROTATE360FLIPY);
}

/// The knife goes up and down, first through a whole potato and then through what is left of it.
std::vector<std::string> choppingFrames() {
    // Each stroke adds two frames, so the list holds 2 x 6 x 2 = 24: twelve of the whole potato,
    // then twelve of the halved one.
    constexpr int strokesPerHalf = 6;
    std::vector<std::string> frames;
    // The array holds std::string so that half + "-up" joins text. With bare literals it would add
    // two pointers and not compile.
    for (const std::string& half : std::array<std::string, 2>{"shawarma/whole", "shawarma/halved"})
        for (int stroke = 0; stroke < strokesPerHalf; ++stroke)
            frames.insert(frames.end(), {half + "-up", half + "-down"});
    return frames;
}

// The spit and the saj stand in rows and not in columns: x 384, 494 and 604, with the spit at 644
// above the saj at 808. Neighbours are 110 apart, so tap areas 104 wide leave 6 between them.
void addWraps(Kitchen& kitchen) {
    addFood(kitchen, {.kind = Food::ShawarmaMeat,
                      .art = "shawarma/meat",
                      .source = onShelf(455),
                      .stove = "shawarma/spit",
                      .stoves = {fromTopLeft(384, 644), fromTopLeft(494, 644), fromTopLeft(604, 644)},
                      .tapSize = {104, 180},
                      .gauge = {24, 86},
                      .smoke = {0, 50}});
    // With tap areas centred on their places, the spit reaches down to 644 + 90 = 734 and the saj
    // begins at 808 - 50 = 758. That gap of 24 is what limits the heights of both.
    addFood(kitchen, {.kind = Food::ShawarmaBread,
                      .art = "shawarma/bread",
                      .source = onShelf(275),
                      .stove = "shawarma/saj",
                      .stoves = {fromTopLeft(384, 808), fromTopLeft(494, 808), fromTopLeft(604, 808)},
                      .tapSize = {104, 100},
                      .gauge = {24, 48}});
    addPlates(kitchen, PlateKind::ShawarmaPlate, column(768));
    addAddOn(kitchen, AddOnKind::AdOn1_4, "shawarma/sauce-source", onShelf(625));
    // The saucers stand at 922, to the right of the plates at 768, while the board itself is on
    // the shelf. The returned node is kept because the steam hangs from it.
    Node& board = addCutter(kitchen, {.kind = AddOnKind::AdOn4_5,
                                      .art = "shawarma/fries-source",
                                      .frames = choppingFrames(),
                                      .at = onShelf(805),
                                      .saucer = "shawarma/fries-dish",
                                      .portion = "shawarma/portion",
                                      .saucers = column(922)});
    // The right side of an assignment is evaluated first, so the steam already exists when the
    // component is added and receives its link.
    board.add<CheckForFries>().smok = addSmoke(board, SmokeKind::Steam);
}

void addMandi(Kitchen& kitchen) {
    // Unlike the other foods on this counter, the rice has a lid, and the hinge gives the point it
    // belongs to. Move the hinge with the art if the cooker's picture changes.
    addFood(kitchen, {.kind = Food::MandiRice,
                      .art = "mandi/rice",
                      .source = onShelf(1090),
                      .stove = "mandi/cooker",
                      .stoves = column(1128),
                      .lid = "mandi/lid",
                      .hinge = {-62, 2}});
    addFood(kitchen, {.kind = Food::MandiMeat,
                      .art = "mandi/meat",
                      .source = onShelf(1265),
                      .stove = "mandi/pit",
                      .stoves = column(1304)});
    // One column of plates follows both stove columns: rice at 1128, meat at 1304, plates at 1498.
    addPlates(kitchen, PlateKind::MandiPlate, column(1498));
    addAddOn(kitchen, AddOnKind::AdOn2_4, "mandi/salad-source", onShelf(1440));
    addAddOn(kitchen, AddOnKind::AdOn4_4, "mandi/sauce-source", onShelf(1600));
}

} // namespace

// The stations are added from left to right, and their x values are fixed in each builder.
// Widening one means moving its neighbours by hand, since nothing here computes the spacing.
void buildShawarma(Kitchen& kitchen) {
    addBackdrops(kitchen, "bazaar");
    addNight(kitchen);

    addMachine(kitchen, MachineKind::CoffeeMachine,
               {.sheet = "espresso",
                .at = fromTopLeft(160, 624),
                .places = rowAround(fromTopLeft(160, 822)),
                .steam = Vec2{-96, 66}});
    addWraps(kitchen);
    addMandi(kitchen);
    addMachine(kitchen, MachineKind::HummusMaking,
               {.sheet = "hummus", .at = fromTopLeft(1756, 630), .places = rowAround(fromTopLeft(1756, 822))});

    addBin(kitchen, onShelf(90));
    addCupcakeStand(kitchen, onShelf(1800));
}

} // namespace saltmarrow
