/*
 * Decides what a tap does to a food: a cooked one goes to a plate, a burnt one to the bin, and a
 * raw one sends a copy of itself to a stove. The source and its copies share this class, so the
 * flags and occupiesStove tell what an item may do. upgradeItem has to run before the first tap,
 * because copies take their raw and cooked pictures from the set it chooses.
 */
#include "stations/stoves/CookingItem.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"
#include "core/kitchen/Tutorial.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"

namespace saltmarrow {
namespace {

constexpr float pressedScale = 0.7F;
constexpr float bounceStepTime = 0.1F;
constexpr float flightToBinTime = 0.3F;
constexpr float binnedScale = 0.3F;
constexpr float wobbleDegrees = 4;
constexpr float wobbleStepTime = 0.12F;
constexpr float wobblePause = 0.7F;

} // namespace

CookingItem::CookingItem(Food food) : kind(food) {
    nameOfItem = kindOf(food).ingredient;
}

void CookingItem::onTap() {
    // The state is tested before isClickable, which matters only for raw food. A copy has that
    // flag off, yet can be tapped once it is cooked or burnt.
    if (isCooked) {
        Tutorial::offTutorial();
        cookingItemManager->placeMeatInPlate(*this);
    } else if (isBurnt) {
        throwAway();
    } else if (isClickable) {
        sendCopyToStove();
    }
}

void CookingItem::sendCopyToStove() {
    setAnimationForMeat();
    // The exchange returns the old value, so only the first copy that an item sends ends the
    // tutorial.
    if (!std::exchange(HastutorialRun, true)) Tutorial::offTutorial();

    auto& copy = *node().copy().setScale(pressedScale).get<CookingItem>();
    copy.node().name += "Copy";
    // Keeps a tap on the copy, while still raw, from making a copy of the copy.
    copy.isClickable = false;
    copy.node().image().sprite = imagesTransforamtion.raw;
    copy.cookedPicture().image().sprite = imagesTransforamtion.cooked;
    setPriceOfItem(copy);
    cookingItemManager->assignMeatToStove(copy);
}

void CookingItem::setAnimationForMeat() {
    tween().scale(pressedScale, bounceStepTime).scale(1, bounceStepTime);
}

void CookingItem::setPriceOfItem(CookingItem& meat) const {
    // The surcharge lets foods share a stored price: if a patty is 50, Ghinga with its 20 comes to
    // 70.
    meat.priceOfItem = kindOf(kind).price.get() + kindOf(kind).surcharge;
}

void CookingItem::throwAway() {
    Tutorial::offTutorial();
    SoundManager::trashSound();
    // The stove is freed before the flight, so that the next item needn't wait for it.
    doFreeStove();
    // A second tap in the air would otherwise start another throw and count the item twice.
    node().tapTarget = false;
    node().setParent(*counter);
    // Relative to the present scale: a copy at 0.7 shrinks to 0.21.
    tween().scale(node().scale * binnedScale, flightToBinTime, Ease::InQuad);
    tween().moveWorld(trashObject->worldPosition(), flightToBinTime).call([this] {
        // The count comes before the destruction, since the manager is reached through this item,
        // which goes with its node.
        cookingItemManager->itemIsInBin(ItemsEconomy::binStatusNumber);
        node().destroy();
    });
}

void CookingItem::doFreeStove() {
    if (!occupiesStove) return;
    stopWobbling();
    // The link is cleared before the stove is released, so a repeated call stops at the check
    // above.
    std::exchange(occupiesStove, nullptr)->release();
}

void CookingItem::upgradeItem() {
    const int level = upgradeLevel(kindOf(kind).upgradePrefix);
    // The level must be 0, 1 or 2; at() throws for anything beyond.
    imagesTransforamtion = upgradedImages.at(static_cast<std::size_t>(level));
    node().image().sprite = imagesTransforamtion.source;
    // From the catalogue, so that the plate shows what the order bubble does.
    plateCookingItemImage = ProductsGame::getSprite(nameOfItem);
    if (kind == Food::Fish && level == 2) cookingItemManager->changePLateImage();
}

void CookingItem::startWobbling() {
    // One round takes 3 * 0.12 + 0.7 = 1.06 seconds.
    wobble = tween()
                 .rotate(wobbleDegrees, wobbleStepTime)
                 .rotate(-wobbleDegrees, wobbleStepTime)
                 .rotate(0, wobbleStepTime)
                 .wait(wobblePause)
                 .loop();
}

void CookingItem::stopWobbling() {
    wobble.kill();
    // The kill can come in the middle of a tilt, so the picture is set straight by hand.
    node().rotation = 0;
}

Node& CookingItem::cookedPicture() const {
    return node().child(0);
}

} // namespace saltmarrow
