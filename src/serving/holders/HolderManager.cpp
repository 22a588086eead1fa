/*
 * Matches new portions to holders by machine kind and relays level start and boosts to machines
 * and holders. A portion takes the first holder of its kind that is unlocked and empty; failing
 * that, a dessert is seen flying to the bin and anything else is deleted on the spot.
 */
#include "serving/holders/HolderManager.h"

#include "serving/holders/Holder.h"
#include "serving/holders/Product.h"
#include "stations/machines/Machine.h"
#include "stations/machines/SodaBank.h"

#include <algorithm>

namespace saltmarrow {

namespace {
constexpr float flightToBinTime = 0.3F;
}

void HolderManager::placeOnTable(Product& item) {
    const MachineKind kind = item.machine->kind;
    const auto place =
        std::ranges::find_if(holders, [kind](const auto& holder) { return holder->kind == kind && holder->isFree(); });
    if (place != holders.end()) {
        (*place)->placeOnPosition(item);
    } else if (traitsOf(kind).holder.group == HolderGroup::DessertHolderManager) {
        SoundManager::itemThrowSound();
        logDebug("Hello");
        item.station->bringToFront();
        // This portion never got a holder, so it is not ready and cannot be served on its way to
        // the bin.
        item.tween().moveWorld(trash->worldPosition(), flightToBinTime).destroy();
    } else {
        item.deleteObject();
    }
}

void HolderManager::upgradeItems() {
    // Holders are opened before any machine starts, so that new portions can find the places just
    // bought. Each machine is likewise upgraded before it is started.
    for (const auto& holder : holders) holder->upgradeItem();
    for (const auto& machine : machines) {
        machine->upgradeItem();
        machine->startJuicer();
    }
    if (sodaBank) sodaBank->upgradeItem();
}

void HolderManager::activeInstantCooking() {
    for (const auto& machine : machines) machine->activeInstantCooking();
}

void HolderManager::autoServePowerUpisActive() {
    // The boost goes to each machine's product as well as to the portions already waiting on
    // holders.
    for (const auto& machine : machines) machine->product->autoServePowerUpisActive();
    for (const auto& holder : holders) holder->autoServePowerUpisActive();
}

void HolderManager::serveReadyItems() {
    for (const auto& holder : holders) holder->serveItemAuto();
}

void HolderManager::doFreeSpaces() {
    for (const auto& holder : holders)
        if (holder->kind == MachineKind::CakeMaker) holder->doFreeSpaces();
}

} // namespace saltmarrow
