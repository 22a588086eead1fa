// The 24 hours that the daily bonus and the wheel share: when either opens by itself, both wait a day.
#pragma once

#include "core/data/GameConstants.h"
#include "engine/Engine.h"
#include "meta/energy/StoredTime.h"

namespace saltmarrow::dailyWindow {

inline bool hasPassed() {
    const std::int64_t opened = storedTime(GameConstants::dailySpinInMiliSecondsToStore);
    return gameClock().wallMilliseconds() - opened >= Clock::millisecondsPerDay;
}

inline void restart() {
    storeTimeNow(GameConstants::dailySpinInMiliSecondsToStore);
}

} // namespace saltmarrow::dailyWindow
