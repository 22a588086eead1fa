/*
 * Sends a purchase to the store and, when it succeeds, finds the pack by its identifier and leaves
 * the rest to the seller's deliver, which can call grant and logPurchase.
 */
#include "meta/shop/PackSeller.h"

#include "core/screens/SoundManager.h"
#include "meta/rewards/GameSubscriptionHandler.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

void PackSeller::buy(const Pack& pack) {
    SoundManager::buttonSound();
    packStore().purchase(pack.sku, *this);
}

void PackSeller::PurchaseSuccessful(std::string_view sku) {
    if (const Pack* pack = packs::find(sku)) deliver(*pack);
}

void PackSeller::grant(const Pack& pack) {
    const Link<GameSubscriptionHandler> deliveries = GameSubscriptionHandler::instance;
    // Returns before the contents are paid, since the handler takes over this reward. Without a
    // handler it is paid like other packs.
    if (deliveries && pack == packs::subSciptionOffer) return deliveries->GiveSubscriptionReward();

    for (const Prize prize : pack.contents()) receive(prize);
    if (pack.soldFlag) store().setInt(pack.soldFlag, 1);
    SoundManager::coinsAddSound();
    if (deliveries && pack == packs::subSciptionMegaOffer) deliveries->clickOnCongratulationDialogue(pack);
}

void PackSeller::logPurchase(const Pack& pack, int level, std::string_view joint) {
    // offerPack1 at level 12 gives Offer1_Purchased_12.
    CustomAnalytics::logDesignEvent(fmt::format("{}{}{}", pack.analyticsName, joint, level));
}

} // namespace saltmarrow
