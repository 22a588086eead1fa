/*
 * Runs the cycle of load, show and reload that interstitials and rewarded videos share. The
 * network is looked up from the switch at each use, while a listener keeps the unit it began with,
 * so reports go to the network that made them. A show pauses the app-open ads, and the Closed or
 * ShowFailed report lets them back in.
 */
#include "services/ads/FullScreenAds.h"

#include "services/Tallyvane.h"

namespace saltmarrow {

AdUnit FullScreenAds::unit() const {
    return {networkIf(tallyvane().*isOnAdmob), format};
}

void FullScreenAds::load() {
    unit().reportRequest();
    unit().load([this, from = unit()](const AdReport& report) { onReport(from, report); });
}

// Not a plain query: each call that finds nothing ready sends a new request, and the answer for
// this call is still false.
bool FullScreenAds::checkReady() {
    if (unit().isReady()) return true;
    load();
    return false;
}

void FullScreenAds::show(AdListener listener) {
    tallyvane().pauseOpenAdsTemporarily();
    unit().show([this, from = unit(), listener = std::move(listener)](const AdReport& report) {
        onReport(from, report);
        listener(report);
    });
}

void FullScreenAds::onReport(const AdUnit& from, const AdReport& report) {
    Tallyvane& facade = tallyvane();
    const bool isVideo = format == AdFormat::RewardedVideo;
    // Interstitials on the first network count an impression at Impression; rewarded videos there,
    // and both formats on the second network, count it at Opened.
    const AdStep impression = from.isAdmob() && !isVideo ? AdStep::Impression : AdStep::Opened;
    logReport(from, report);
    if (report.step == impression) from.report(AdStatus::AdImpression, report.info);
    // Videos are tracked when they open, interstitials when they are paid for.
    if (report.step == (isVideo ? AdStep::Opened : AdStep::Paid)) from.track(report.info);

    switch (report.step) {
    case AdStep::LoadFailed:
        // On the first network the next check or show asks again.
        if (!from.isAdmob()) backoff.retry(*this, [this] { load(); });
        return;
    case AdStep::Clicked: return from.report(AdStatus::AdClick, report.info);
    case AdStep::Paid:
        facade.setLastAdShownTime();
        // OpenAds reads this flag when the game regains focus and shows nothing while it is set;
        // Closed clears it.
        facade.AdShowingAtTheMoment = true;
        return from.reportPaid(report.info);
    case AdStep::Closed:
        facade.setLastAdShownTime();
        load();
        facade.AdShowingAtTheMoment = false;
        [[fallthrough]];
    case AdStep::ShowFailed: return facade.enableOpenAdsWhichWereTemporarilyPaused();
    default: return;
    }
}

} // namespace saltmarrow
