/*
 * Takes one item through landing, cooking and burning, by way of a tween and two timed routines.
 * getItem claims the stove and lands the item, beginWithItem leads to startCooking, and the
 * cooking routine hands over to the burning one unless burning is ruled out. Subclasses change the
 * pictures through the virtual methods, while the timing and the item's state stay here. The
 * routines use itemOnStove after their waits, so release must stop them whenever it clears that
 * link.
 */
#include "stations/stoves/Stove.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/Tutorial.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/StoveManager.h"

#include <algorithm>

namespace saltmarrow {
namespace {

constexpr float landingScale = 1.1F;
constexpr float landingStepTime = 0.1F;
constexpr float slowFadeTime = 7.5F;
/// A timed fade shows the cooked picture in full this long before the food is done.
constexpr float cookedPictureLead = 1;

// A negative stored time counts as zero, so a wait is never given less than that.
float secondsOf(StoredValue time) {
    return static_cast<float>(std::max(0, time.get()));
}

} // namespace

void Stove::upgradeItems() {
    if (isLocked && isUnlocked(rules().unlockPrefix, unlockedNumber)) {
        isLocked = false;
        lockOfStove->hide();
        byDelfaultStove->show();
    }
    // Worked out afresh on each call from the current level, so it must run before food is done on
    // that level, when waitTillItemCooked reads it.
    isTutorialLevel = rules().tutorialLevel != 0 && stoveManager->gameManager->levelNumber == rules().tutorialLevel;
}

void Stove::setCookingTime() {
    // Read once per item, when it is placed: turning on instant cooking leaves food that is
    // already cooking at its old time.
    timeOfStoveForCook = isInstantCook ? 0 : secondsOf(rules().cookingTime);
}

void Stove::getItem(CookingItem& item) {
    setCookingTime();
    rules().placingSound(rules().placingVolume);
    // Set before the landing tween, so that isFree turns false at once and no second item is sent
    // here meanwhile.
    itemOnStove = item;
    item.occupiesStove = this;

    Node& food = item.node();
    food.setParent(*positionOfItem, false);
    food.position = {};
    food.tapArea = tapAreaOfItem;
    // The item swells to 1.1 and settles at scaleOfItem in two steps of 0.1 seconds; gauge and
    // cooking wait for that.
    tween(food).scale(landingScale, landingStepTime).scale(scaleOfItem, landingStepTime).call([this] {
        timer->popUp(rules().pop);
        beginWithItem();
    });
}

void Stove::beginWithItem() {
    startCooking();
}

void Stove::startCooking() {
    // Stoves with the Frames look draw their own progress on the item, and a fade would hide it.
    if (rules().look != CookingLook::Frames) crossFade();
    restart(cookCorutine, waitTillItemCooked());
}

void Stove::crossFade() {
    const bool slow = rules().look == CookingLook::SlowFade;
    // With 8 seconds of cooking the cooked picture is full at 7 and the raw one gone at 8. At 1
    // second or less the difference is held at 0, and the cooked picture shows at once.
    const float fadeIn = std::max(0.0F, timeOfStoveForCook - cookedPictureLead);
    // The raw picture lingers until the cooked one covers it, or the stove would show through both.
    tween(itemOnStove->node()).fade(0, slow ? slowFadeTime : timeOfStoveForCook, Ease::InQuart);
    tween(itemOnStove->cookedPicture()).fade(1, slow ? slowFadeTime : fadeIn, slow ? Tween::usualEase : Ease::Linear);
}

Routine Stove::waitTillItemCooked() {
    cookingSmoke->show();
    timer->fillOver(timeOfStoveForCook, Gauge::Exit::AtOnce);
    co_await seconds(timeOfStoveForCook);

    itemOnStove->isCooked = true;
    Tutorial::sendIDForTutorial(rules().tutorialId);
    SoundManager::itemCookSound();
    showCooked();
    if (rules().wobblesWhenCooked) itemOnStove->startWobbling();
    // The boost is looked at just here, so turning it on later does not stop food that has begun
    // to burn. Burning has a handle of its own, so starting it does not restart the routine that
    // is running now.
    if (!isTutorialLevel && !isAutoOn) restart(burnCorutine, waitTillItemBurnt());
}

Routine Stove::waitTillItemBurnt() {
    const float burningTime = secondsOf(rules().burningTime);
    timer->fillOver(burningTime, Gauge::Exit::Shrink, Gauge::Face::Burning);
    co_await seconds(burningTime);

    cookingSmoke->hide();
    burntSmoke->show();
    // Cooked and burnt exclude each other from here on. The item still occupies the stove until it
    // is released.
    itemOnStove->isCooked = false;
    itemOnStove->isBurnt = true;
    itemOnStove->stopWobbling();
    showBurnt();
    stoveManager->itemIsBurnt(ItemsEconomy::burnStatusNumber);
}

void Stove::showBurnt() {
    // The cooked picture is the one faded in over the raw one, so the burnt sprite goes there and
    // keeps its fade.
    itemOnStove->cookedPicture().image().sprite = itemOnStove->imagesTransforamtion.burnt;
}

// Stopping the routines matters as much as clearing the link: one left waiting would wake to find
// no item, or mark the next one cooked or burnt too early.
void Stove::release() {
    itemOnStove = nullptr;
    stopCookCoroutine();
    stopBurnCoroutine();
    animationCoroutine.stop();
    timer->dismiss();
    disableSmoke();
}

void Stove::disableSmoke() {
    cookingSmoke->hide();
    burntSmoke->hide();
}

void Stove::doFreeStoves() {
    if (itemOnStove) {
        // Ends a landing still under way, whose callback would otherwise start cooking on an
        // emptied stove.
        killTweens(itemOnStove->node());
        itemOnStove->node().destroy();
    }
    // Comes after the destruction, because it clears the link through which the item is reached.
    release();
}

} // namespace saltmarrow
