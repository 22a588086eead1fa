#include "meta/energy/EnergyReminderRewardedManager.h"

#include "core/data/GameConstants.h"
#include "meta/energy/EnergyHandler.h"
#include "meta/energy/StoredTime.h"
#include "services/AdsUtility.h"

namespace saltmarrow {

void EnergyReminderRewardedManager::ShowRewardVideo() {
    GameConstants::checkForWatchVideo() = tag;
    AdsUtility::showRewardedVideo();
}

void EnergyReminderRewardedManager::RewardedVideoComplete() {
    store().setInt(GameConstants::EnergyTimerStatus, 1);
    store().setFloat(GameConstants::EnergyTimer, Timer);
    SaveTime();
    // Full energy hides this node, so the wait is taken up when it next shows.
    EH->FullEnergy();
}

void EnergyReminderRewardedManager::SaveTime() {
    store().setString(GameConstants::EnergyTimeStore, fmt::format("{:016}", gameClock().wallMilliseconds() / 1000));
}

// Worked out from the wall clock each time, so that pauses and restarts need no bookkeeping.
float EnergyReminderRewardedManager::TimeLeft() const {
    if (!store().isSet(GameConstants::EnergyTimerStatus)) return 0;
    const int passed = secondsSinceMillisecond(storedTime(GameConstants::EnergyTimeStore) * 1000);
    return store().getFloat(GameConstants::EnergyTimer) - static_cast<float>(passed);
}

Routine EnergyReminderRewardedManager::hideWhileWaiting() {
    RewardedButton->hide();
    while (TimeLeft() > 0) co_await realSeconds(1);
    RewardedButton->show();
}

} // namespace saltmarrow
