// The sweet shop: jalaibi on the left, pratha and kabab on the right, the cane press and the tandoor at the ends.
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

// Returns the node so that the caller can link it. The balloon starts hidden and without a
// position, so it appears only once another component shows and places it.
Node& addBalloon(Node& parent, Sprite picture) {
    constexpr Rect pastTheArches{{-900, 0}, {900, 620}};
    Node& balloon = parent.addImage(picture).setScale(0.75F).hide();
    balloon.add<Balloon>(pastTheArches, 8.0F);
    return balloon;
}

// Everything here hangs from the room. The pinwheels, the bee and the golden bee move by
// themselves, while the balloons need a component that knows both of them.
void addFestival(Kitchen& kitchen) {
    Node& room = kitchen.room;
    for (const int x : {-480, 0, 480})
        room.addImage("sweets/pinwheel", {x, 402}).setScale(0.8F).add<ActionManager>(TweenActionType::ROTATE360);
    room.addImage("sweets/bee", {-480, 370}).add<MoveBees>(std::vector<Vec2>{{-300, 400}, {0, 365}, {-220, 340}});
    room.addImage("sweets/golden-bee", {480, 370})
        .add<MoveBeeGolden>(std::vector<Vec2>{{680, 400}, {880, 370}, {700, 340}});

    // The stream node carries the component and is the parent of both balloons, so they can be
    // moved or hidden together. The links are filled in after the component is added, so it must
    // not rely on them while it is being constructed.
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
               {.sheet = "cane", .at = fromTopLeft(164, 624), .places = rowAround(fromTopLeft(164, 822))});

    // Jalaibi has one step more than the other foods here, so its part of the worktop has three
    // columns: woks at 430, sheera bowls at 618 and plates at 798, which are 188 and 180 apart.
    addFood(kitchen, {.kind = Food::Jalaibi,
                      .art = "jalaibi/jalaibi",
                      .source = onShelf(400),
                      .stove = "jalaibi/wok",
                      .stoves = column(430)});
    addSheeraBowls(kitchen, "jalaibi/sheera-bowl", "jalaibi/soaking", column(618));
    addPlates(kitchen, PlateKind::JalaibiPlate, column(798));
    addAddOn(kitchen, AddOnKind::AdOn1_3, "jalaibi/kheer-source", onShelf(580));
    addAddOn(kitchen, AddOnKind::AdOn3_3, "jalaibi/gulab-jaman-source", onShelf(760));

    // Pratha and kabab share the plates at 1496. Their stoves are 194 apart, and the kabab's are
    // 208 from the plates.
    addFood(kitchen, {.kind = Food::Pratha,
                      .art = "pratha/pratha",
                      .source = onShelf(1020),
                      .stove = "pratha/tawa",
                      .stoves = column(1094)});
    addFood(kitchen, {.kind = Food::Kabab,
                      .art = "pratha/kabab",
                      .source = onShelf(1220),
                      .stove = "pratha/brazier",
                      .stoves = column(1288)});
    addPlates(kitchen, PlateKind::PrathaPlate, column(1496));
    // The mixer takes the place on the shelf of an ordinary add-on source, 180 from the kabab's
    // source at 1220 and 180 from the salad at 1580.
    addMixer(kitchen, {.art = "pratha/sauce-source",
                       .bowl = "pratha/mixing-bowl",
                       .sauce = "pratha/mixing-sauce",
                       .at = onShelf(1400)});
    addAddOn(kitchen, AddOnKind::AdOn2_3, "pratha/salad-source", onShelf(1580));

    // Unlike the cane press, the tandoor is given a place for steam, as an offset and not as a
    // drawing coordinate.
    addMachine(kitchen, MachineKind::Tandoor,
               {.sheet = "nan",
                .at = fromTopLeft(1756, 628),
                .places = rowAround(fromTopLeft(1756, 822)),
                .steam = Vec2{0, 76}});

    addBin(kitchen, onShelf(120));
    addCupcakeStand(kitchen, onShelf(1800));
}

} // namespace saltmarrow
