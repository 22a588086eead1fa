/*
 * Keeps the mode being played and, at an instance's first initialization, starts a routine that
 * waits a second and stores a flag; while that flag is stored, the routine is not started again.
 */
#include "services/AdsManager.h"

namespace saltmarrow {

namespace {
constexpr const char* popUpShown = "ConsentPopUp";
}

int& AdsManager::CURRMODE() {
    static PerRun<int> mode{-1};
    return *mode;
}

void AdsManager::SDKInitialization() {
    if (std::exchange(SDKInitialize, true)) return;
    if (!store().isSet(popUpShown)) run(ShowConsentPopupCustom());
}

Routine AdsManager::ShowConsentPopupCustom() {
    co_await seconds(1);
    store().setInt(popUpShown, 1);
}

void AdsManager::Rewards(std::string_view tag) {
    try {
        RewardedVideoComplete(tag);
    } catch (const std::exception& error) {
        logDebug("{}", error.what());
    }
}

} // namespace saltmarrow
