/*
 * Holds one purchase at a time, from `purchase` until `confirm` or `cancel` answers it.
 */
#include "platform/PackStore.h"

namespace saltmarrow {

void LocalStore::purchase(std::string_view sku, Link<Purchaser> purchaser) {
    if (waiting) return purchaser->PurchaseFailed(sku);
    pendingSku = sku;
    // Set before the sheet goes up, so that even an immediate answer finds its purchaser.
    waiting = purchaser;
    showSheet(sku);
}

void LocalStore::confirm() {
    // Emptying `waiting` first makes a second answer do nothing.
    if (const auto purchaser = std::exchange(waiting, {})) purchaser->PurchaseSuccessful(pendingSku);
}

void LocalStore::cancel() {
    if (const auto purchaser = std::exchange(waiting, {})) purchaser->PurchaseFailed(pendingSku);
}

LocalStore& localStore() {
    static PerRun<LocalStore> local;
    return *local;
}

PackStore& packStore() {
    return localStore();
}

} // namespace saltmarrow
