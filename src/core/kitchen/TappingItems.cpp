/*
 * Shows or hides a counter item by its unlock state, which is stored under the node's name.
 */
#include "core/kitchen/TappingItems.h"

#include "core/data/GameConstants.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

bool TappingItems::isUnlockedItem() const {
    return byDefaultUnlock || store().isSet(keyOf(GameConstants::unlockItemsStatus, node().name));
}

void TappingItems::DoActiveItems() {
    const bool unlocked = isUnlockedItem();
    node().setActive(unlocked);
    // The unlock test comes first, so a locked item does not use up its one celebration.
    if (unlocked && store().firstTime(keyOf(GameConstants::unlockItemsStatus, node().name + "Particles"))) {
        if (unlockParticles) unlockParticles->show();
        SoundManager::upgradeItemSound();
    }
}

} // namespace saltmarrow
