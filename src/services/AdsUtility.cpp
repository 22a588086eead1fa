#include "services/AdsUtility.h"

#include "core/data/GameConstants.h"
#include "services/RewardDispatch.h"

#include <utility>

namespace saltmarrow {

void AdsUtility::showAd(bool, std::string_view, std::function<void()> callback) {
    if (callback) callback();
}

void AdsUtility::showRewardedVideo() {
    dispatchReward(std::exchange(GameConstants::checkForWatchVideo(), {}));
}

void AdsUtility::showBanner() {}
void AdsUtility::hideBanner() {}
void AdsUtility::hideRectBanner() {}
void AdsUtility::openRateApp() {}
void AdsUtility::sendFeedbackEmail() {}

} // namespace saltmarrow
