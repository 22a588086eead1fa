/*
 * Builds a dish from single additions, offers it and returns the plate empty. Each placeItem adds
 * a picture and a name, then scalePlate matches all the names again and may start the automatic
 * wait. A tap and that wait both end in offer, which hands the plate to the manager and takes it
 * home if it is not on its way. The bin flight and doFreePlates end in onServingAction, which
 * clears the state for the next dish.
 */
#include "serving/plates/ServingPlate.h"

#include "core/screens/SoundManager.h"
#include "serving/plates/PlateManager.h"

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr float doubleTapSeconds = 0.5F;
constexpr float autoServeSeconds = 0.5F;
constexpr float binFlightSeconds = 0.3F;
constexpr float returnSeconds = 0.3F;

} // namespace

// A pratha is ready without its kabab, but a mandi is not ready without its meat.
bool ServingPlate::isReady() const {
    return holds(PlateSlot::Main) && (holds(PlateSlot::Second) || !rules.isMeatDish) && !isOnItsWay();
}

void ServingPlate::changeImageToLongPlate() {
    node().image().sprite = ProductsGame::getSprite(rules.nameOfItem);
}

void ServingPlate::placeItem(const Portion& portion, PlateSlot slot) {
    commonThings(slot);
    Node& layer = addLayer(portion.nameOfItem, portion.picture);
    // Has to precede scalePlate, or the dish id of this addition would be matched without the
    // plate's own name.
    if (slot == PlateSlot::Main) layMainItem(layer);
    if (holds(PlateSlot::Main) && holds(PlateSlot::Second)) rules.cueOnBothParts.send(*this);
    scalePlate(portion);
}

void ServingPlate::layMainItem(Node& layer) {
    if (!rules.isMeatDish) orderNames.emplace_back(rules.nameOfItem);
    if (rules.stretches)
        tween(parentOfItems).scale({1.15F, 1}, 0.2F, Ease::OutBack).scale({1.02F, 1}, 0.2F, Ease::InBack);
    onMainItemLaid(layer);
}

void ServingPlate::scalePlate(const Portion& added) {
    SoundManager::placePlateSound();
    squash();
    // The name goes in before the match, so the new id includes it. On an empty plate, additions
    // priced 5 and then 3 give serving prices of 5 and 8.
    orderNames.push_back(added.nameOfItem);
    idOfProduct = rules.matcher(orderNames);
    priceOfItems += added.priceOfItem;
    priceOfServingItem = priceOfItems;
    serveAutoITem();
}

void ServingPlate::placeBun(const Portion& bun) {
    SoundManager::placePlateSound();
    Node& layer = parentOfItems->addImage(bun.picture, {}, bun.nameOfItem);
    layer.setSiblingIndex(0);
    tween(layer).punchScale(0.15F, 0.3F);
    orderNames.push_back(bun.nameOfItem);
}

Node& ServingPlate::addLayer(const std::string& name, Sprite picture) {
    const auto& layers = parentOfItems->children();
    const auto above = std::ranges::find_if(layers, [order = ProductsGame::drawOrderOf(name)](const Node* layer) {
        return ProductsGame::drawOrderOf(layer->name) > order;
    });
    // Taken before addImage, which may invalidate the iterator. Among draw orders 1, 2 and 4, a
    // new 2 gets index 2, above its equal; with nothing higher, it goes on top.
    const auto index = static_cast<int>(above - layers.begin());
    Node& layer = parentOfItems->addImage(picture, {}, name);
    layer.setSiblingIndex(index);
    return layer;
}

void ServingPlate::squash() {
    if (rules.squash == PlateRules::Squash::None) return;
    // Flatten goes to 1.3 wide and 0.8 high, Swell to 1.3 both ways. The later bounces shrink, and
    // each ends at 1, so additions leave no lasting change of scale.
    const Vec2 squashed{1.3F, rules.squash == PlateRules::Squash::Swell ? 1.3F : 0.8F};
    Tween wobble = tween(parentOfItems);
    wobble.scale(squashed, 0.1F).scale(1, 0.1F);
    wobble.scale({1, 1.2F}, 0.05F).scale(1, 0.05F);
    wobble.scale({1, 1.1F}, 0.02F).scale(1, 0.02F);
}

void ServingPlate::onTap() {
    if (isReady() && isClickable) {
        tellTutorialOfTap();
        onServingTap();
        offer();
    } else if (isAutoServeOn) {
        increaseDoubleTapCounter();
    }
}

void ServingPlate::serveAutoITem() {
    if (isAutoServeOn && isReady()) restart(autoServeCoroutine, servePlateAuto(autoServeSeconds));
}

void ServingPlate::serveAutoPowerUpWait() {
    restart(autoServeCoroutine, servePlateAuto(2 * autoServeSeconds));
}

Routine ServingPlate::servePlateAuto(float wait) {
    co_await seconds(wait);
    // Checked again, because the plate may have been emptied or sent off during the wait.
    if (isReady()) offer();
}

void ServingPlate::offer() {
    // Lifted first, because a flight sets out from where the plate is in its parent.
    liftAboveCounter();
    plateManager->clickedOnPlate(node());
    // A plate on its way keeps its raised parent and ignores taps until onServingAction brings it
    // home.
    if (!isOnItsWay()) goHome();
}

void ServingPlate::increaseDoubleTapCounter() {
    if (isOnItsWay()) return;
    // Misses at 0 and 0.4 seconds bin the plate; at 0 and 0.6 the count has gone back to 0 and the
    // second starts afresh.
    if (++doubleTap >= 2)
        throwIntoBin();
    else
        startDoubleTapCoroutine();
}

void ServingPlate::startDoubleTapCoroutine() {
    doubleTapCorouitne = after(doubleTapSeconds, [this] { doubleTap = 0; });
}

void ServingPlate::throwIntoBin() {
    isBinned = true;
    SoundManager::trashSound();
    liftAboveCounter();
    tween().moveWorld(plateManager->trash->worldPosition(), binFlightSeconds).call([this] {
        if (!rules.lenientBin) plateManager->itemIsInBin();
        onServingAction();
    });
    // The strike is counted at take-off here. Other plates get theirs on landing, inside
    // itemIsInBin, so none is counted twice.
    if (rules.lenientBin) plateManager->checkForBunusLevelFail();
}

void ServingPlate::liftAboveCounter() {
    node().tapTarget = false;
    node().setParent(*originalPosition->parent());
}

void ServingPlate::goHome() {
    node().setParent(*originalPosition, false);
    node().position = {};
    node().tapTarget = true;
}

void ServingPlate::onServingAction() {
    rules.afterLeaving.send(*this);
    stopDoubleTapCoroutine();
    // The sum, flags and names all have to go, or the next dish would continue this one.
    doubleTap = priceOfItems = 0;
    isSentToCustomer = isBinned = false;
    orderNames.clear();
    removeItems();
    node().hide();
    goHome();
    tween().scale(1, returnSeconds).call([this] {
        node().show();
        serveAutoITem(); // It may have been filled again while it was out of sight.
    });
}

void ServingPlate::doFreePlates() {
    onServingAction();
    resetProductID();
}

} // namespace saltmarrow
