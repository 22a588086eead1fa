/*
 * Runs a portion from its holder to its removal, and sets the stored price of fries. The machine
 * supplies its dish and is started again once the portion has been served.
 */
#include "serving/holders/Product.h"

#include "core/data/ItemsEconomy.h"
#include "serving/holders/Holder.h"
#include "stations/machines/Machine.h"

namespace saltmarrow {

namespace {

void priceFriesIfBought(const char* upgrade, int price) {
    if (store().isSet(keyOf(GameConstants::unlockFriesPackets, upgrade))) ItemsEconomy::PRICE_OF_FRIES.set(price);
}

} // namespace

const ReadyDish& Product::dish() const {
    return machine->traits().dish;
}

void Product::upgradeItem() {
    if (machine->kind != MachineKind::Fryer) return;
    // Every bought upgrade writes the same price, so the last one wins: with "Soup1" and "Soup2"
    // bought, fries cost 10.
    priceFriesIfBought("Soup1", 8);
    priceFriesIfBought("Soup2", 10);
    priceFriesIfBought("Soup3", 12);
}

void Product::onStart() {
    if (machine->kind == MachineKind::Fryer) priceFriesIfBought(GameConstants::coinsUpgraded, 15);
}

void Product::onTap() {
    if (holder && isClickable) ReadyItem::onTap();
}

void Product::autoServePowerUpisActive() {
    ReadyItem::autoServePowerUpisActive();
    // Set after the base call, so the machine's trait has the last word on whether taps still
    // count.
    isClickable = machine->traits().staysTappable;
}

void Product::onSent() {
    // Otherwise the way in to the holder would compete with the flight to the customer.
    flight.kill();
    growth.kill();
}

void Product::onServingAction() {
    // Frees the holder before the machine starts on the next portion.
    deleteObject();
    machine->startJuicer();
}

void Product::deleteObject() {
    if (holder) holder->itemOnPlace = nullptr;
    holder = nullptr;
    node().destroy();
}

} // namespace saltmarrow
