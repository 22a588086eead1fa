/*
 * Moves a glass between empty and filled, with the juicer supplying its traits and being told when
 * a self-refilling glass has been served.
 */
#include "serving/holders/Glass.h"

#include "stations/machines/Jug.h"

namespace saltmarrow {

const JugTraits& Glass::traits() const {
    return juicer->traits();
}

void Glass::upgradeItem() {
    if (isUnlocked(dish().unlockKey, unlockedNumber)) isLocked = false;
    node().setActive(!isLocked);
    lock->setActive(isLocked);
}

void Glass::riseOver(float duration) {
    tween(fullPicture).fill(1, duration);
}

void Glass::setFilled(bool filled) {
    isFilled = filled;
    // A rise begun by riseOver may still be running and would go on changing the fill amount set
    // below.
    killTweens(*fullPicture);
    fullPicture->image().fillAmount = filled ? 1 : 0;
    emptyPicture->setActive(!filled);
}

void Glass::onTap() {
    // Baking is not serving, so it still takes a tap under auto-serve.
    if (traits().filling == Filling::Baked) juicer->jugFillGlass(*this);
    ReadyItem::onTap();
    traits().afterTap.send(*this);
}

// The glass is emptied, put back and made tappable before the juicer hears of it, so a refill
// starts from a clean state.
void Glass::onServingAction() {
    traits().afterServing.send(*this);
    setFilled(false);
    node().setScale(1).position = glassPosition;
    node().tapTarget = true;
    if (traits().refillsItself()) juicer->glassFilled();
}

} // namespace saltmarrow
