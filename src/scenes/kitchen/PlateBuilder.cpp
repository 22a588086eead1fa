/*
 * Builds the plates, saucers and add-ons of a counter and links them to the kitchen's managers.
 * Two templates carry the shared work: addPlate makes a place with its dish and, where needed, a
 * locked ghost, while addSource makes the picture, tap area and component of an add-on. The public
 * functions choose the component type and then fill in the fields that are special to it. Pictures
 * are picked by the upgrade level stored under a key prefix, so a counter shows the levels that
 * held when it was built.
 */
#include "scenes/kitchen/PlateBuilder.h"

#include "core/data/GameConstants.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/StationParts.h"
#include "serving/addons/AddOnManager.h"
#include "serving/addons/CuttingAddOn.h"
#include "serving/addons/MixingAddOn.h"
#include "serving/plates/PattyPlate.h"
#include "serving/plates/PlateManager.h"
#include "serving/plates/StagingPlate.h"

namespace saltmarrow {

namespace {

constexpr Vec2 plateTapSize{164, 100};
constexpr Vec2 saucerTapSize{100, 96};
/// A burger is tall, and players tap it on the lid.
constexpr Rect burgerTapArea{{-82, -48}, {82, 90}};
constexpr float leastTapSide = 96;
constexpr float lockedPlateAlpha = 0.4F;
constexpr float emptyLidHeight = -20;
constexpr float lidHopHeight = 46;

/// The tray of buns acts on the press, like everything else on a counter.
class BunTray : public TapHandler {
public:
    Link<PlateManager> plateManager;
    void onTap() override { plateManager->onBunSelectedCallBack(); }
};

Sprite pictureAt(std::string_view art, Key levelPrefix) {
    return Sprite::levels(art)[static_cast<std::size_t>(upgradeLevel(levelPrefix))];
}

/// A place holds the plate and, for one that has to be bought, its ghost under a padlock.
template <class Kind, class... Args>
Kind& addPlate(Kitchen& kitchen, Node& parent, Sprite picture, Vec2 at, Vec2 tapSize, Args... args) {
    // The place keeps the position and the dish sits at its origin, so the dish can be hidden or
    // moved without losing the spot.
    Node& place = parent.addChild("Place", at);
    Node& dish = place.addImage(picture).setTapArea(tapSize);
    Kind& plate = dish.add<Kind>(args...);
    // A child of the dish, so that food on the plate is hidden along with it.
    plate.parentOfItems = dish.addChild("Items");
    kitchen.plateManager.addPlate(plate);
    // unlockedNumber is read here and below only once the manager has been given the plate. Keep
    // the registration ahead of both uses.
    dish.name = keyOf(plate.rules.name, plate.unlockedNumber);

    if (plate.unlockedNumber > 0) {
        Node& ghost = place.addImage(picture, {}, "Locked");
        // Fades only the ghost's own picture. Lowering the node's opacity instead would fade the
        // padlock too, as it is a child of the ghost.
        ghost.image().colour.a = lockedPlateAlpha;
        addLock(ghost, {0, 6});
        plate.lockOfPlate = ghost;
        plate.isLocked = true;
        dish.hide();
    }
    return plate;
}

PattyPlate& addPattyPlate(Kitchen& kitchen, Sprite picture, Vec2 at) {
    auto& plate = addPlate<PattyPlate>(kitchen, kitchen.counter, picture, at, plateTapSize);
    // addPlate has already set the plain plate area, so this has to come after it.
    plate.node().tapArea = burgerTapArea;
    plate.BunTop = "burger/bun-top";
    plate.BunBottom = "burger/bun-bottom";
    plate.emptyLidHeight = emptyLidHeight;
    plate.lidHopHeight = lidHopHeight;
    return plate;
}

// Saucers go through addPlate like serving plates, so those with a number above 0 get a ghost and
// a padlock as well. They share one row node, which lets a caller deal with the whole set at once.
Node& addStagingPlates(Kitchen& kitchen, PlateKind kind, Sprite saucer, Sprite portion,
                       const std::vector<Vec2>& positions) {
    Node& row = kitchen.counter.addChild("Saucers");
    for (const Vec2 at : positions)
        addPlate<StagingPlate>(kitchen, row, saucer, at, saucerTapSize, kind).portionImage = portion;
    return row;
}

Node& addShelfItem(Kitchen& kitchen, Sprite picture, Vec2 at, const char* name) {
    const Rect ink = picture.bounds();
    // Each side is widened to 96 on its own, around the centre of the drawn part: a picture of 60
    // x 120 takes taps in 96 x 120.
    return kitchen.counter.addImage(picture, at, name)
        .setTapArea({std::max(ink.width(), leastTapSide), std::max(ink.height(), leastTapSide)}, ink.centre());
}

template <class Kind>
Kind& addSource(Kitchen& kitchen, AddOnKind kind, std::string_view art, Vec2 at) {
    const AddOnRules& rules = rulesOf(kind);
    Node& source = addShelfItem(kitchen, pictureAt(art, rules.levelPrefix), at, rules.name);
    Kind& addOn = source.add<Kind>(kind);
    addOn.plateManager = kitchen.plateManager;
    // The node shows one level, but the component is given the whole set of levels.
    addOn.rawImages = Sprite::levels(art);
    addOn.unlockParticles = addUnlockSparkle(source);
    // The add-on is registered here, before addCutter and addMixer fill in the fields of their own
    // types.
    kitchen.addOnManager.add(addOn);
    return addOn;
}

void stir(Tween& bowl) {
    bowl.rotate(5, 0.09F, Ease::InOutSine).rotate(-5, 0.09F, Ease::InOutSine).loop();
}

} // namespace

void addPlates(Kitchen& kitchen, PlateKind kind, const std::vector<Vec2>& positions) {
    const Sprite picture = ProductsGame::getSprite(rulesOf(kind).nameOfItem);
    for (const Vec2 at : positions) {
        ServingPlate& plate = kind == PlateKind::PattyPlate
                                  ? addPattyPlate(kitchen, picture, at)
                                  : addPlate<ServingPlate>(kitchen, kitchen.counter, picture, at, plateTapSize, kind);
        // Links the place and not the dish, as it is the place that carries the position from the
        // layout.
        plate.originalPosition = plate.node().parent();
    }
}

void addSheeraBowls(Kitchen& kitchen, std::string_view bowl, std::string_view soaking,
                    const std::vector<Vec2>& positions) {
    addStagingPlates(kitchen, PlateKind::SheeraPlate, pictureAt(bowl, GameConstants::unlockSheeraPlate),
                     pictureAt(soaking, GameConstants::jalaibiUpgraded), positions);
}

Node& addBunButton(Kitchen& kitchen, std::string_view art, Vec2 at, Node& pattySource) {
    Node& tray = addShelfItem(kitchen, pictureAt(art, GameConstants::meatPattyUpgraded), at, "BunButton");
    tray.add<BunTray>().plateManager = kitchen.plateManager;
    kitchen.plateManager.BunButton = tray;
    // The source of patties has to be on the counter before the tray, since it is linked here.
    kitchen.plateManager.PattyButton = pattySource;
    return tray;
}

Node& addAddOn(Kitchen& kitchen, AddOnKind kind, std::string_view art, Vec2 at) {
    return addSource<AddOn>(kitchen, kind, art, at).node();
}

Node& addCutter(Kitchen& kitchen, const CutterLayout& layout) {
    auto& cutter = addSource<CuttingAddOn>(kitchen, layout.kind, layout.art, layout.at);
    // The outer index is the frame and the inner one the level: cutAnimation[2] holds the levels
    // of the third frame.
    for (const std::string& frame : layout.frames) cutter.cutAnimation.push_back(Sprite::levels(frame));
    // The add-on's own rules say which kind of saucer it fills. The saucer is drawn at the level
    // of that plate kind, the heap on it at the level of the cutter.
    const PlateKind saucers = cutter.rules.route.plates;
    cutter.onionPlatesForUnlock =
        addStagingPlates(kitchen, saucers, pictureAt(layout.saucer, rulesOf(saucers).unlockPrefix),
                         pictureAt(layout.portion, cutter.rules.levelPrefix), layout.saucers);
    return cutter.node();
}

Node& addMixer(Kitchen& kitchen, const MixerLayout& layout) {
    auto& sauce = addSource<MixingAddOn>(kitchen, AddOnKind::AdOn4_3, layout.art, layout.at);
    sauce.mixerImages = Sprite::levels(layout.bowl);
    sauce.mixSauceImages = Sprite::levels(layout.sauce);
    // The bowl starts hidden and without a picture; its levels are in mixerImages.
    Node& bowl = sauce.node().addImage({}, {}, "Mixer").hide();
    bowl.add<Animation>(stir, true);
    sauce.mixer = bowl;
    // Hung on the bowl, so the sauce rocks and hides with it.
    sauce.mixSauce = bowl.addImage({}, {}, "MixSauce");
    return sauce.node();
}

} // namespace saltmarrow
