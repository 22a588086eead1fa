/*
 * Opens a stand and flies a glass to it in two legs, offering the glass between them if auto-serve
 * is stored as on.
 */
#include "serving/holders/GlassHolder.h"

#include "core/data/GameConstants.h"
#include "serving/holders/Glass.h"
#include "serving/holders/Holder.h"

namespace saltmarrow {

void GlassHolder::upgradeItem() {
    using namespace GameConstants;
    // One match among the three prefixes is enough, and a stand that is already open is never
    // locked again.
    for (Key prefix : {unlockJuiceGlasses, unlockWafleGlasses, unlockCoffeeGlasses})
        if (isUnlocked(prefix, unlockedNumber)) isLocked = false;
}

void GlassHolder::placeGlassOnPosition(Glass& glass) {
    isFree = false;
    // The stand becomes the parent first, so the second leg's zero position is the stand's own
    // origin.
    glass.node().setParent(node());
    glass.tween().scale(1, Holder::glassGrowthTime);
    glass.tween().moveWorld(movePosition, Holder::firstLegTime).call([&glass, time = timeToReach] {
        glass.tween().move({}, time);
        if (store().isSet(GameConstants::autoServeCustomers)) glass.offer();
    });
}

} // namespace saltmarrow
