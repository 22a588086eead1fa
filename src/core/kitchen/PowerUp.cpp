/*
 * Each boost whose stored flag is set has its number passed to the GameManager, while its icon
 * flies to the next free slot and an event is logged. The flags stay set until resetPowerUps
 * clears them together with the slot count.
 */
#include "core/kitchen/PowerUp.h"

#include "core/data/GameConstants.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/SoundManager.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"
#include "upgrades/AutoServeCustomerBoost.h"

namespace saltmarrow {

namespace {

struct BoostSwitch {
    Key key;
    const char* event;
};

// Indexed by PowerUp::Boost, so the rows must keep the order of that enum: number 3 is DoubleCoins
// and must stay the fourth row.
constexpr BoostSwitch switches[PowerUp::boostCount] = {
    {GameConstants::autoOfCustomer, "HappyPowerUpActive"},
    {GameConstants::autoOfStoves, "NoBurnPowerUpActive"},
    {GameConstants::instantOfStoves, "QuickCookPowerUpActive"},
    {GameConstants::doubleCoins, "2XCoinsPowerUpActive"},
};

} // namespace

void PowerUp::activeAnyPowerUpAvailable() {
    if (AdsManager::isBuffetMode()) return;
    for (int boost = 0; boost < boostCount; ++boost) {
        if (!store().isSet(switches[boost].key)) continue;
        activePowerUp(boost);
        CustomAnalytics::logDesignEvent(switches[boost].event);
    }
}

void PowerUp::activePowerUp(int powerUpNumber) {
    // Slots go by order of activation, not by boost number: with only boosts 1 and 3 set, they
    // take slots 0 and 1.
    const std::size_t slot = slotsTaken < positions.size() ? slotsTaken++ : 0;
    gameManager->activePowerUp(powerUpNumber);
    SoundManager::powerUpActiveSound();
    tween(powerUpImages.at(powerUpNumber)->show()).move(positions.at(slot), 1);
}

void PowerUp::resetPowerUps() {
    slotsTaken = 0;
    for (const BoostSwitch& boost : switches) store().setInt(boost.key, 0);
}

void PowerUp::autoServePowerUpisActive() {
    isAutoServeActive = true;
    gameManager->autoServePowerUpisActive();
}

void PowerUp::clickOnAutoServePowerUp() {
    if (autoServe) autoServe->sparkles->show();
}

void PowerUp::diableAutoServe() {
    if (autoServe) autoServe->unBoostItem();
}

} // namespace saltmarrow
