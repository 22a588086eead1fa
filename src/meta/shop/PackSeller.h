// What the screens that sell packs share: asking the store, and handing over what was bought.
#pragma once

#include "meta/shop/Packs.h"
#include "platform/PackStore.h"

namespace saltmarrow {

class PackSeller : public Purchaser {
public:
    void buy(const Pack& pack);
    /// An identifier that no pack has grants nothing.
    void PurchaseSuccessful(std::string_view sku) final;

protected:
    /// Grants the pack if it is one that this seller has, and reports it.
    virtual void deliver(const Pack& pack) = 0;
    /// The goods and the sold flag, in one frame and so in one transaction.
    void grant(const Pack& pack);
    /// Puts one part of a pack in the wallet; a seller may show it arriving.
    virtual void receive(Prize prize) { prize.grant(); }
    static void logPurchase(const Pack& pack, int level, std::string_view joint = "_Purchased_");
};

} // namespace saltmarrow
