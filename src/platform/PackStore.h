// Buying packs. A phone would ask its store for money; the local store asks the player to confirm, and takes none.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

/// Is told how its purchase ended, once.
class Purchaser : public Component {
public:
    virtual void PurchaseSuccessful(std::string_view sku) = 0;
    virtual void PurchaseFailed(std::string_view /*sku*/) {}
};

class PackStore {
public:
    virtual ~PackStore() = default;
    virtual void purchase(std::string_view sku, Link<Purchaser> purchaser) = 0;
};

class LocalStore : public PackStore {
public:
    /// Puts up the sheet that ends in confirm or cancel.
    std::function<void(std::string_view sku)> showSheet;

    /// Fails at once while another purchase waits for its answer.
    void purchase(std::string_view sku, Link<Purchaser> purchaser) override;
    void confirm();
    void cancel();

private:
    std::string pendingSku;
    Link<Purchaser> waiting;
};

// The running game's store.
LocalStore& localStore();
PackStore& packStore();

} // namespace saltmarrow
