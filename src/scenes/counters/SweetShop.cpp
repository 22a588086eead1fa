// The sweet shop: jalaibi on the left, pratha and kabab on the right, the cane press and the tandoor at the ends.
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

Node& addBalloon(Node& parent, Sprite picture) {
    constexpr Rect pastTheArches{{-900, 0}, {900, 620}};
    Node& balloon = parent.addImage(picture).setScale(0.75F).hide();
    balloon.add<Balloon>(pastTheArches, 8.0F);
    return balloon;
}

void addFestival(Kitchen& kitchen) {
    Node& room = kitchen.room;
    for (const int x : {-480, 0, 480})
        room.addImage("sweets/pinwheel", {x, 402}).setScale(0.8F).add<ActionManager>(TweenActionType::ROTATE360);
    room.addImage("sweets/bee", {-480, 370}).add<MoveBees>(std::vector<Vec2>{{-300, 400}, {0, 365}, {-220, 340}});
    room.addImage("sweets/golden-bee", {480, 370})
        .add<MoveBeeGolden>(std::vector<Vec2>{{680, 400}, {880, 370}, {700, 340}});

    Node& stream = room.addChild("Balloons");
    auto& balloons = stream.add<FlyingBloons>();
    balloons.baloon1 = addBalloon(stream, "sweets/balloon-gold");
    balloons.baloon2 = addBalloon(stream, "sweets/balloon-teal");
}

} // namespace

void buildSweetShop(Kitchen& kitchen) {
    addBackdrops(kitchen, "sweets");
    addFestival(kitchen);

    addMachine(kitchen, MachineKind::SugerCaneMachine,
               {.sheet = "cane", .at = {-796, -84}, .places = rowAround({-796, placesY})});

    addFood(kitchen, {.kind = Food::Jalaibi,
                      .art = "jalaibi/jalaibi",
                      .source = {-560, shelfY},
                      .stove = "jalaibi/wok",
                      .stoves = columnOfThree(-530)});
    addSheeraBowls(kitchen, "jalaibi/sheera-bowl", "jalaibi/soaking", columnOfThree(-342));
    addPlates(kitchen, PlateKind::JalaibiPlate, columnOfThree(-162));
    addAddOn(kitchen, AddOnKind::AdOn1_3, "jalaibi/kheer-source", {-380, shelfY});
    addAddOn(kitchen, AddOnKind::AdOn3_3, "jalaibi/gulab-jaman-source", {-200, shelfY});

    addFood(kitchen, {.kind = Food::Pratha,
                      .art = "pratha/pratha",
                      .source = {60, shelfY},
                      .stove = "pratha/tawa",
                      .stoves = columnOfThree(134)});
    addFood(kitchen, {.kind = Food::Kabab,
                      .art = "pratha/kabab",
                      .source = {260, shelfY},
                      .stove = "pratha/brazier",
                      .stoves = columnOfThree(328)});
    addPlates(kitchen, PlateKind::PrathaPlate, columnOfThree(536));
    addMixer(kitchen, {.art = "pratha/sauce-source",
                       .bowl = "pratha/mixing-bowl",
                       .sauce = "pratha/mixing-sauce",
                       .at = {440, shelfY}});
    addAddOn(kitchen, AddOnKind::AdOn2_3, "pratha/salad-source", {620, shelfY});

    addMachine(kitchen, MachineKind::Tandoor, {.sheet = "nan", .at = {796, -88}, .places = rowAround({796, placesY})});

    addBin(kitchen, {-840, shelfY});
    addCupcakeStand(kitchen, {840, shelfY});
}

} // namespace saltmarrow
