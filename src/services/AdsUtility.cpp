/*
 * Gives screens a single place to ask for advertisements, the store page and a feedback letter.
 * Advertisements go on through AdsManagerWrapper, and the two links open only if the settings hold
 * their address.
 */
#include "services/AdsUtility.h"

#include "core/data/GameConstants.h"
#include "core/data/RemoteValues.h"
#include "platform/HttpFetch.h"
#include "platform/ServiceSettings.h"
#include "services/AdsManager.h"
#include "services/AdsManagerWrapper.h"
#include "services/Tallyvane.h"
#include "services/ads/OpenAds.h"

namespace saltmarrow {

void AdsUtility::showAd(bool checkGeoValue, std::string_view placeholderName, std::function<void()> callback) {
    logDebug("Aya");
    // Only a value of 0 lets a checked request through: with 1 the call ends here and the callback
    // never runs. Without the check, the value isn't even read.
    if (checkGeoValue && RemoteValues::Get_GeoValue() != 0) return;
    AdsManagerWrapper::ShowInterstitial(placeholderName, std::move(callback));
}

void AdsUtility::showRewardedVideo() {
    // The video takes the tag with it, so that no other video can collect its reward.
    AdsManagerWrapper::ShowRewardedVideo(
        [tag = std::exchange(GameConstants::checkForWatchVideo(), {})] { AdsManager::RewardedVideoComplete(tag); });
}

bool AdsUtility::isAdOnScreen() {
    // Open ads keep their own state, so the facade's flag alone would not cover them.
    return tallyvane().AdShowingAtTheMoment || tallyvane().chosenOpenAds().isShowing();
}

void AdsUtility::showBanner() {
    AdsManagerWrapper::ShowBanner();
}

void AdsUtility::hideBanner() {
    DummyBannerBar::hideBannerWithBlackBar();
    logDebug("Hiding Banner in Utils.");
}

void AdsUtility::hideRectBanner() {
    AdsManagerWrapper::HideRectBanner();
}

void AdsUtility::openRateApp() {
    const std::string site = serviceSetting("addresses/store");
    if (!site.empty()) application().openUrl(fmt::format("{}/store/apps/details?id={}", site, Application::identifier));
}

void AdsUtility::sendFeedbackEmail() {
    const std::string support = serviceSetting("addresses/support");
    if (support.empty()) return;
    // Subject and text contain spaces and colons, so they are escaped to remain whole as parts of
    // the link.
    application().openUrl(fmt::format("mailto:{}?subject={}&body={}", support,
                                      escapeUrl("Issues With: Saltmarrow Platform: Linux"),
                                      escapeUrl("Please Type Your Feedback Below")));
}

} // namespace saltmarrow
