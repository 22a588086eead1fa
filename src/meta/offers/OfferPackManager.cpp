/*
 * Keeps one randomly picked offer pack behind the map's button. Each refresh gathers the packs
 * available now, picks one and shows or hides the button; opening then uses that pick. Closing
 * refreshes again, so a pack just bought drops out.
 */
#include "meta/offers/OfferPackManager.h"

#include "core/map/LevelProgress.h"
#include "core/screens/SoundManager.h"
#include "meta/shop/Packs.h"

namespace saltmarrow {

bool OfferPack::isAvailabe() const {
    return LevelProgress::isUnlocked(availabeOnLevel) && !pack->isSold();
}

void OfferPackManager::showAvailabeOfferPack(bool isComingFromGamePlay) {
    Links<Dialog> available;
    for (const OfferPack& offer : offerPacks)
        if (offer.isAvailabe()) available.push_back(offer.popup);
    // With nothing available the pick becomes an empty link, which showOfferPack checks before
    // opening.
    picked = available.empty() ? Link<Dialog>() : rng().pick(available);
    offerButton->setActive(!available.empty());
    if (isComingFromGamePlay) showOfferPack();
}

void OfferPackManager::showOfferPack() {
    if (!picked) return;
    SoundManager::popUpSound();
    picked->open({1.2F, 0.2F, 1, 0.2F});
}

void OfferPackManager::clickOnCrossButton() {
    SoundManager::buttonSound();
    closeOfferPack();
}

void OfferPackManager::closeOfferPack() {
    // Every popup is told to close, whichever is picked, and the sound plays only for one that
    // reports closing.
    for (const OfferPack& offer : offerPacks)
        if (offer.popup->close({1.1F, 0.2F, 0.3F, 0.2F})) SoundManager::popUpSound();
    // Passing false keeps the new pick from opening at once.
    showAvailabeOfferPack(false);
}

} // namespace saltmarrow
