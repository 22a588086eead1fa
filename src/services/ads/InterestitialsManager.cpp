/*
 * Shows an interstitial when the time gap and the supplier allow it, and runs the caller's
 * callback after the close. The callback waits in a member between the two, so it survives a
 * refused show. Loading, reloading and analytics come from FullScreenAds.
 */
#include "services/ads/InterestitialsManager.h"

#include "services/Tallyvane.h"

namespace saltmarrow {

bool InterestitialsManager::ShowInterestitial(Action closed) {
    // An empty action does not wipe out one that is still waiting from an earlier call.
    if (closed) InterAdClosedCallBack = std::move(closed);
    if (!tallyvane().canShowInterBecauseOfTimeCheck()) {
        Tallyvane::log("Cannot Show Ads because of time.");
        return false;
    }
    if (!checkReady()) {
        Tallyvane::log("Inter Ad Failed to Show.");
        return false;
    }
    show([this, from = unit()](const AdReport& report) {
        // On the first network the callback is put off with later; on the second it runs within
        // the report itself. Either way FullScreenAds has handled the close first, so the next
        // load has been asked for.
        if (report.step == AdStep::Closed) from.isAdmob() ? later([this] { runCallback(); }) : runCallback();
    });
    return true;
}

bool InterestitialsManager::canShowNow() const {
    return tallyvane().isPastInterGap() && unit().isReady();
}

void InterestitialsManager::runCallback() {
    // The member is emptied before the call, so the callback runs once and may itself call
    // ShowInterestitial with a new action without losing it.
    if (const Action callback = std::exchange(InterAdClosedCallBack, {})) callback();
}

void InterestitialsManager::logReport(const AdUnit& from, const AdReport& report) const {
    // For Opened this writes "AdmobInterHandleAdOpening event received" on the first network and
    // the same line without "Admob" on the second.
    const auto onBoth = [&](const std::string& line) { from.log("Admob" + line, line); };
    switch (report.step) {
    case AdStep::Loaded: return from.log("AdmobInterHandleAdLoaded event received", "Inter Ad Loaded.");
    case AdStep::LoadFailed: return onBoth("InterHandleFailedToReceiveAd event received with message: " + report.error);
    case AdStep::Opened: return onBoth("InterHandleAdOpening event received");
    case AdStep::Impression: return from.log("AdmobInterHandleAdRecorded event received", {});
    case AdStep::Clicked: return from.log("AdmobInterHandleAdClicked event received", {});
    case AdStep::Closed: return onBoth("InterHandleAdClosed event received");
    case AdStep::ShowFailed:
        return from.log("AdmobInterHandleAdFailedToShowAd event received with error: " + report.error, {});
    default: return;
    }
}

} // namespace saltmarrow
