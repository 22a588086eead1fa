// Sells the packs of the map's own popups: offers, the promotion and buffet tickets.
#pragma once

#include "meta/shop/PackSeller.h"

namespace saltmarrow {

class LevelManager;
class OffersButtonActivationHandler;

class MapPurchases : public PackSeller {
public:
    Link<LevelManager> levelManager;
    Link<OffersButtonActivationHandler> timedOffers;
    /// Shows a pack arriving, once its popup has been told to close.
    std::function<void(const Pack&)> celebrate;

    /// What the boost popup offers: the smallest boost pack not yet bought, or else the largest.
    static const Pack& boostPackOnOffer();

private:
    void deliver(const Pack& pack) override;
    void receive(Prize prize) override;
    void report(const Pack& pack) const;
    void closePopupOf(const Pack& pack) const;
};

} // namespace saltmarrow
