#include "services/AdsUtility.h"

namespace saltmarrow {

void AdsUtility::showAd(bool, std::string_view, std::function<void()> callback) {
    if (callback) callback();
}

void AdsUtility::showRewardedVideo() {}
void AdsUtility::showBanner() {}
void AdsUtility::hideBanner() {}
void AdsUtility::hideRectBanner() {}
void AdsUtility::openRateApp() {}
void AdsUtility::sendFeedbackEmail() {}

} // namespace saltmarrow
