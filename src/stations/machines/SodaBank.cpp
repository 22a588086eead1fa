/*
 * Opens as many soda nozzles as the stored level allows, then asks the whole row to start. Each
 * nozzle is a Machine that runs its own batches from there on.
 */
#include "stations/machines/SodaBank.h"

#include "core/data/GameConstants.h"
#include "stations/machines/Machine.h"

namespace saltmarrow {

void Jicer_Soda_Manager::upgradeItem() {
    const int level = upgradeLevel(GameConstants::unlockSodaGlasses);
    // Nozzles count from 0, so level 0 opens just the first, and level 2 opens numbers 0, 1 and 2.
    for (int number = 0; const Link<Machine>& nozzle : juicerSoda) nozzle->isLocked = number++ > level;
    // The locks must be set first, because startMaking turns a locked nozzle away and would let
    // one through that is not yet locked.
    startPouingOfJuicer();
}

void Jicer_Soda_Manager::startPouingOfJuicer() {
    for (const Link<Machine>& nozzle : juicerSoda) nozzle->startJuicer();
}

} // namespace saltmarrow
