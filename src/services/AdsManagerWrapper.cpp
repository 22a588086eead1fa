/*
 * Passes the game's advertising requests on to the facade from tallyvane(). Interstitials are
 * first held back by a level rule, while rewarded videos and banners go straight through.
 */
#include "services/AdsManagerWrapper.h"

#include "core/data/RemoteValues.h"
#include "core/map/LevelProgress.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

void AdsManagerWrapper::initialize() {
    tallyvane().initTallyvane(AdPlace::Top);
}

namespace {
bool isAdLevelOpen() {
    return LevelProgress::isUnlocked(RemoteValues::GetAdAfterLevel());
}
} // namespace

void AdsManagerWrapper::ShowInterstitial(std::string_view placeholderName, std::function<void()> callback) {
    // Below that level the callback is dropped without being called, so a caller can't rely on it
    // to continue.
    if (!isAdLevelOpen()) return logDebug("S");
    tallyvane().ShowInterestitial(placeholderName, std::move(callback));
}

bool AdsManagerWrapper::canShowInterstitial() {
    // The facade is asked only once the level is open.
    return isAdLevelOpen() && tallyvane().canShowInterestitialNow();
}

void AdsManagerWrapper::ShowRewardedVideo(std::function<void()> reward) {
    tallyvane().showRewardedVideoAds("", std::move(reward));
}

void AdsManagerWrapper::ShowBanner() {
    tallyvane().ShowBanner("MainMenu", {.place = AdPlace::Top, .collapsible = true});
}

void AdsManagerWrapper::HideBanner() {
    tallyvane().hideBanner();
}

void AdsManagerWrapper::HideRectBanner() {
    tallyvane().hideBigBanner();
}

} // namespace saltmarrow
