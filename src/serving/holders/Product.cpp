#include "serving/holders/Product.h"

#include "core/data/ItemsEconomy.h"
#include "serving/holders/Holder.h"
#include "stations/machines/Machine.h"

namespace saltmarrow {

namespace {

/// Fries are priced by the last of their upgrades that the save holds.
void priceFries() {
    constexpr std::pair<const char*, int> upgrades[] = {
        {"Soup1", 8}, {"Soup2", 10}, {"Soup3", 12}, {GameConstants::coinsUpgraded, 15}};
    for (const auto& [upgrade, price] : upgrades)
        if (store().isSet(keyOf(GameConstants::unlockFriesPackets, upgrade))) ItemsEconomy::PRICE_OF_FRIES.set(price);
}

} // namespace

const ReadyDish& Product::dish() const {
    return machine->traits().dish;
}

void Product::onStart() {
    if (machine->kind == MachineKind::Fryer) priceFries();
}

void Product::onSent() {
    flight.kill();
    growth.kill();
}

void Product::onServingAction() {
    deleteObject();
    if (machine->traits().refillsItself) machine->startMaking();
}

void Product::deleteObject() {
    if (holder) holder->itemOnPlace = nullptr;
    holder = nullptr;
    node().destroy();
}

} // namespace saltmarrow
