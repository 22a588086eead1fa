/*
 * Handles a finished purchase on the map: deliver grants the pack, logs it, closes its popup and
 * starts the celebration, in that order. Coins and gems go through the level manager, other goods
 * straight to their balance. Which event and popup belong to a pack is decided by its family or
 * identifier.
 */
#include "meta/shop/MapPurchases.h"

#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "core/map/TargetScreens.h"
#include "meta/offers/InappOfferPanel.h"
#include "meta/offers/RemoteInAppPopup.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

const Pack& MapPurchases::boostPackOnOffer() {
    // With offerPack3 and offerPack4 sold this finds offerPack5. With all sold it is the end,
    // which must not be dereferenced.
    const auto unsold = std::ranges::find_if_not(packs::boostPacks, &Pack::isSold);
    return unsold == packs::boostPacks.end() ? packs::boostPacks.back() : *unsold;
}

void MapPurchases::deliver(const Pack& pack) {
    // Coin and gem packs are left alone here, neither granted nor reported.
    if (pack.isAmong(packs::coinPacks) || pack.isAmong(packs::gemPacks)) return;
    grant(pack);
    report(pack);
    closePopupOf(pack);
    celebrate(pack);
}

void MapPurchases::receive(Prize prize) {
    if (prize.good == Good::Coins) return levelManager->addCoins(prize.amount);
    if (prize.good == Good::Gems) return levelManager->addGems(prize.amount);
    prize.grant();
}

void MapPurchases::report(const Pack& pack) const {
    if (pack == packs::BuffetSystemTickets) return CustomAnalytics::logDesignEvent("BuffetTicketsBuyed10");
    const int level = levelManager->targetScreens->levelNumber;
    // Reports know these two packs by events of their own.
    if (pack == packs::boostPacks.front()) return logPurchase(pack, level, "_Purchased");
    // At level 12 offerPack3 logs Offer3_Purchased12, while offerPack6 logs an event without the
    // level and then Offer6_Purchased_12.
    if (pack == packs::boostPacks.back()) CustomAnalytics::logDesignEvent(keyOf(pack.sku, "_Purchased"));
    logPurchase(pack, level);
}

void MapPurchases::closePopupOf(const Pack& pack) const {
    MapPopups& popups = *levelManager->popups;
    // The boost packs are part of offerPacks, so both popups are told to close.
    if (pack.isAmong(packs::offerPacks)) {
        levelManager->features.closeOfferPack();
        popups.close(Popup::BoostBuy);
    } else if (pack.isAmong(packs::timedOffers)) {
        popups.ShowSpecialPopupButtonCrossClicked();
        timedOffers->SetOfferButtons();
    } else if (pack == packs::promotion) {
        popups.close(Popup::RemoteInApp);
        RemoteInAppPopup::endPromotion();
        popups.offerTimer->hide();
    } else if (pack == packs::BuffetSystemTickets) {
        popups.close(Popup::BuyTickets);
    }
}

} // namespace saltmarrow
