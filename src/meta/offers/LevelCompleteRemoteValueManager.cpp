/*
 * Offers one boost pack on the level-complete dialog. The pack is drawn once, on creation, and
 * stays the same however often the dialog opens. Enabling the component and finishing a delivery
 * both lead back to the normal state, with the offer closed and the continue button labelled to
 * suit.
 */
#include "meta/offers/LevelCompleteRemoteValueManager.h"

#include "core/data/ItemsEconomy.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

void LevelCompleteRemoteValueManager::onEnable() {
    NormalLevelComplete();
}

void LevelCompleteRemoteValueManager::NormalLevelComplete() {
    closeOffer();
    // Once the video has been watched there is nothing left to turn down.
    if (DoubleCoinBtn->isActive()) setText(*LCContinueBtnText, "NO THANKS");
    FbAnalytics::LogEvent("single_level_complete");
}

void LevelCompleteRemoteValueManager::DecideWhatOffertoGive() {
    // The number must stay below the count of boost packs, because offeredPack indexes the list
    // with it unchecked.
    offerNumber = static_cast<std::size_t>(rng().range(0, static_cast<int>(packs::boostPacks.size())));
}

void LevelCompleteRemoteValueManager::clickOnOffer() {
    SoundManager::popUpSound();
    OfferBundleDialogue->open({1.1F, 0.2F, 1, 0.2F});
}

void LevelCompleteRemoteValueManager::closeOffer() {
    // The sound depends on what close reports, as this also runs on each enable, when the offer
    // need not be open.
    if (OfferBundleDialogue->close({1.05F, 0.1F, 0.7F, 0.15F})) SoundManager::popDownSound();
}

void LevelCompleteRemoteValueManager::deliver(const Pack& pack) {
    constexpr std::string_view joint = "_Purchased_LevelComplete";
    // A pack from outside the boost list is neither granted nor logged here, but the dialog still
    // returns to its normal state.
    if (pack.isAmong(packs::boostPacks)) {
        if (pack == packs::boostPacks.back()) CustomAnalytics::logDesignEvent(keyOf(pack.sku, joint));
        grant(pack);
        logPurchase(pack, ItemsEconomy::level().levelNumber, joint);
    }
    NormalLevelComplete();
}

} // namespace saltmarrow
