/*
 * Draws one upgrade item as a button from the state that the manager's last walk found, and passes
 * clicks on to the manager, which answers with the locked message or the buy dialog.
 */
#include "upgrades/UpgradeCard.h"

#include "meta/localisation/LocalizedText.h"
#include "services/CustomAnalytics.h"
#include "upgrades/UpgradeItemsManager.h"

namespace saltmarrow {

const UpgradeItems& UpgradeCard::item() const {
    return upgradeItemsManager->upgradeItems.at(index);
}

void UpgradeCard::changeStatusOfUpgradeItem() {
    const UpgradeItems& shown = item();
    boxImage->setActive(!shown.isUnlocked);
    priceInfo->setActive(shown.isUnlocked && !shown.isUpgradedComplete);
    finishUpgradeImage->setActive(shown.isUpgradedComplete);
    // A locked card stays clickable, because its click opens the message that names the level.
    node().get<Button>()->interactable = !shown.isUpgradedComplete;
    coinsInfoText->text =
        shown.kind.saysFree && shown.priceOfUpgrade == 0 ? localized("Free") : std::to_string(shown.priceOfUpgrade);
    // With unlockedNumber 3 the first two stars show; with 1 none does.
    for (int stage = 1; const Link<Node>& star : stars) star->setActive(stage++ < shown.unlockedNumber);

    // drawStage expects an empty node. A locked item is left without a picture.
    picture->destroyChildren();
    if (shown.isUnlocked) drawStage(*picture, shown.unlockedNumber);
}

void UpgradeCard::celebrate() {
    celebration->play();
    starsParticle->hide().show();
}

void UpgradeCard::clickOnUpgrade() {
    CustomAnalytics::logDesignEvent(node().name + "_Upgraded");
    logDebug("{} button clicked", node().name);
    upgradeItemsManager->clickOnItemForUpgrade(*this);
}

} // namespace saltmarrow
