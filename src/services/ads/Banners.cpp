/*
 * Loads, hides and reports the banner and the medium rectangle. Both ShowBanner versions note the
 * wishes through beginBanner, add what their network needs and call load, whose listener brings
 * each later step to onReport. The state lives in the two View records: hideCallSent lets a hide
 * outlast a load still under way, and beingShown is what other code asks about. beingShown changes
 * through setBeingShown, so that the layout hook hears of it as well.
 */
#include "services/ads/Banners.h"

namespace saltmarrow {

namespace {
/// What the log calls the view.
std::string titleOf(AdFormat format) {
    return format == AdFormat::Banner ? "Banner" : "BigBanner";
}
} // namespace

void AdmobBanners::ShowBanner(const BannerOptions& options) {
    const bool isAdaptive = beginBanner(options);
    banner.request.size = isAdaptive ? BannerSize::Adaptive : options.size;
    Tallyvane::log(isAdaptive ? "Showing Adaptive Banner" : "Showing Custom Size Banner");
    // Needs both the caller's wish and the facade's switch. Rows are compared rather than places,
    // and a place in neither the top nor the bottom row gets no extra.
    if (options.collapsible && tallyvane().isBannerCollapseable) {
        Tallyvane::log("Banners are Collapseable");
        if (rowOf(options.place) == rowOf(AdPlace::Top)) banner.request.extras["collapsible"] = "top";
        if (rowOf(options.place) == rowOf(AdPlace::Bottom)) banner.request.extras["collapsible"] = "bottom";
    }
    load(banner);
}

void MaxBanners::ShowBanner(const BannerOptions& options) {
    const bool isAdaptive = beginBanner(options);
    // The check comes after beginBanner, so the place and the cleared hide are already noted when
    // the banner is put off, and lastRequest can give the place back.
    if (!tallyvane().isSDKInitialized()) {
        tallyvane().bannerCalledBeforeInit = true;
        return Tallyvane::log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
    }
    if (isAdaptive) banner.request.extras["adaptive_banner"] = "true";
    Tallyvane::log(isAdaptive ? "Showing Adaptive Banner" : "Showing Banner: Size Banner");
    load(banner);
}

// Clearing the extras keeps a "collapsible" or "adaptive_banner" entry of an earlier call out of
// this one. Adaptive needs both switches: with the facade's on and the caller's off the result is
// false.
bool Banners::beginBanner(const BannerOptions& options) {
    banner.hideCallSent = false;
    banner.request.place = options.place;
    banner.request.extras.clear();
    Tallyvane::log(fmt::format("Banner Size is Adaptive:{} Unless it is Overridden: Override Value is {}",
                               trueOrFalse(tallyvane().isBannerAdaptive), trueOrFalse(options.adaptive)));
    return tallyvane().isBannerAdaptive && options.adaptive;
}

// Changes only the stored request; a banner already on screen stays as it is until the next load.
void Banners::resetBanner(AdPlace place) {
    banner.request.place = place;
    banner.request.size = BannerSize::Standard;
}

void Banners::showBigBanner(AdPlace place) {
    bigBanner.hideCallSent = false;
    bigBanner.request.place = place;
    if (network == Network::Max && !tallyvane().isSDKInitialized()) return Tallyvane::log(notInitializedLine);
    load(bigBanner);
}

void Banners::load(View& view) {
    const AdUnit unit{network, view.request.format};
    // On the first network the old view is destroyed before a new one is asked for.
    if (unit.isAdmob()) unit.supplier().destroy(unit.format);
    view.exists = true;
    // The listener holds its own copy of unit, since the local one is gone by the time most
    // reports arrive.
    unit.load([this, unit](const AdReport& report) { onReport(unit, report); }, view.request);
    unit.reportRequest();
}

void Banners::hide(AdFormat format) {
    const AdUnit unit{network, format};
    View& view = viewOf(format);
    view.hideCallSent = true;
    setBeingShown(view, false);
    const char* line = format == AdFormat::Banner ? "Hiding BannerAds" : "Hiding BigBannerAds: ";
    // exchange clears exists and yields its old value, so the first network logs a hide only if a
    // view had been asked for, while the second logs it each time. The destroy below runs in
    // either case.
    unit.log(std::exchange(view.exists, false) ? line : "", line);
    unit.supplier().destroy(format);
}

// The hook may be unset, and it hears only of the banner. It gets true only for a banner shown in
// the top row; hiding gives false whatever the place.
void Banners::setBeingShown(View& view, bool isShown) {
    view.beingShown = isShown;
    if (&view == &banner && tallyvane().makeWayForBanner)
        tallyvane().makeWayForBanner(isShown && rowOf(view.request.place) == rowOf(AdPlace::Top));
}

void Banners::onLoaded(const AdUnit& unit, const AdInfo& info) {
    Tallyvane::log(titleOf(unit.format) + "HandleAdLoaded event received");
    View& view = viewOf(unit.format);
    // The hide stays in force until the next show, since several loads may be under way.
    setBeingShown(view, !view.hideCallSent);
    if (view.hideCallSent) hide(unit.format);
    // A view hidden while it loaded ends here on the first network, with no impression reported
    // and nothing tracked.
    if (unit.isAdmob() && !view.beingShown) return;
    unit.report(AdStatus::AdImpression, info);
    if (unit.isAdmob()) unit.track(info);
}

void Banners::onReport(const AdUnit& unit, const AdReport& report) {
    Tallyvane& facade = tallyvane();
    const std::string title = titleOf(unit.format);
    const bool isBig = unit.format == AdFormat::MedRect;
    switch (report.step) {
    case AdStep::Loaded: return onLoaded(unit, report.info);
    case AdStep::LoadFailed:
        Tallyvane::log(title + "HandleFailedToReceiveAd event received with message: " + report.error);
        // Only the second network marks the view as gone after a failed load; on the first,
        // beingShown keeps its value.
        if (!unit.isAdmob()) setBeingShown(viewOf(unit.format), false);
        return;
    case AdStep::Clicked:
        if (isBig) unit.log("BigBannerHandleAdOpened event received", {});
        Tallyvane::log("BannerAd Clicked");
        facade.pauseOpenAdsTemporarily();
        facade.enableOpenAdsWhichWereTemporarilyPaused();
        facade.isBannerClicked = true;
        return unit.report(AdStatus::AdClick, report.info);
    case AdStep::Closed: return unit.log("BannerHandleAdClosed event received", {});
    case AdStep::Paid:
        unit.log(fmt::format("on{}AdPaid {} {}", title, report.info.revenue(), report.info.currency), {});
        // The Firebase check guards only the log line and the tracking of the big banner;
        // reportPaid below runs without it.
        if (!unit.isAdmob() && facade.firebase->isFirebaseOkToUse()) {
            Tallyvane::log("OnAdRevenuePaidEvent" + title + " done");
            if (isBig) unit.track(report.info);
        }
        return unit.reportPaid(report.info);
    default: return;
    }
}

} // namespace saltmarrow
