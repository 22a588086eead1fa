/*
 * Takes the player from the splash scene to the main menu, with an app-open ad if one loads in
 * time, and offers another on a return to the game. Once the network has started,
 * decideOnStartUpAd either leaves the splash or loads; the load's result leads to a show, to a
 * kept ad or to leaveSplash. A show runs through showOpenAds, a short delay and
 * showOpenAdInternal, and its reports come to onShowReport. Views hidden for the ad wait in
 * hiddenViews until restoreScreen brings them back.
 */
#include "services/ads/OpenAds.h"

#include "services/Tallyvane.h"
#include "services/ads/Banners.h"

namespace saltmarrow {

namespace {
constexpr double hoursOfShelfLife = 4;
constexpr double secondsBeforeShow = 0.2, secondsBeforeReload = 1, leastSecondsSinceAd = 30;

// Each scene change here tests this first, so a timer or an ad report that comes after the player
// has moved on changes no scene.
bool isOnSplash() {
    return scenes().currentName() == tallyvane().SplashSceneName;
}
} // namespace

void OpenAds::CallFromFirebase_StartOpenAdFuntionality() {
    later([this] {
        // The wait starts before the networks do, so their start-up time counts against it and a
        // network that never answers cannot hold the player on the splash.
        startSceneWaitCoroutine();
        InternalOpeanAdOnStartup();
    });
}

Routine OpenAds::MaxWaitToSwitchScenes() {
    const int wait = tallyvane().maxWaitToShowOpenAd;
    co_await seconds(wait);
    // The scene may have changed during the wait, so it is looked at again afterwards.
    if (!isOnSplash()) co_return;
    Tallyvane::log(fmt::format("Scene Switched after Waiting for Ad. {}S", wait));
    scenes().loadInBackground(tallyvane().MainMenuSceneName);
}

void OpenAds::leaveSplash() {
    // In game time, so that a message which holds the launch is read first.
    after(0, [this] {
        if (!isOnSplash()) return;
        // Stops the wait, which could otherwise run out while the menu is still loading in the
        // background and load it a second time.
        stopSceneWaitCoroutines();
        scenes().loadInBackground(tallyvane().MainMenuSceneName);
    });
}

void OpenAds::decideOnStartUpAd() {
    if (!tallyvane().EnableOpenAds) {
        if (isOnSplash()) Tallyvane::log("Open Ads are disabled. Cannot Show.");
        return leaveSplash();
    }
    // A session that is not due for an ad has nothing to wait for, so the player moves on at once.
    if (!tallyvane().firebase->shouldShowOpenAdsBasedOnSessionNo()) return leaveSplash();
    if (IsOpenAdAvailable()) return;
    // Set before the load, since both onOpenAdFailed and the dismissal read it to tell the
    // start-up ad from later ones.
    isStartUpAd = true;
    LoadOpenAds();
    Tallyvane::log("Call sent to load OpenAds.");
}

void OpenAds::LoadOpenAds() {
    later([this] {
        unit.log({}, "Loading Open Ads. ");
        unit.load([this](const AdReport& report) {
            // Whatever is not Loaded counts as a failure here, so an unexpected step also frees
            // the player from the splash.
            report.step == AdStep::Loaded ? onOpenAdLoaded(report.info) : onOpenAdFailed(report.error);
        });
    });
}

void OpenAds::onOpenAdFailed(const std::string& error) {
    Tallyvane::log("Failed to load the open ad. (reason: {0}) " + error);
    leaveSplash();
    // The test stops at isAdmob, so on the first network the flag keeps its value. On the second
    // it is cleared, and the time is set with the same adTimerInter that the dismissal of a
    // start-up ad uses.
    if (unit.isAdmob() || !std::exchange(isStartUpAd, false)) return;
    tallyvane().setLastAdShownTime(tallyvane().adTimerInter);
    Tallyvane::log("Setting LAST at onOpenAdFailed");
}

void OpenAds::onOpenAdLoaded(const AdInfo& info) {
    if (unit.isAdmob()) logDebug("Admob App open ad loaded with response : {}", info.networkName);
    loadTime = gameClock().utcMilliseconds();
    // Off the splash the ad is only kept for a later show, and the flag is not touched. On the
    // splash the first load gets past this line, and exchange stops those after it.
    if (!isOnSplash() || std::exchange(openAdIsShownOnceOnStart, true)) return;
    later([this] { showOpenAds(); });
    leaveSplash();
}

// The age is measured from the last load: 5,400,000 ms give 1.5 hours and pass, while exactly 4
// hours is already too old. Before the first load loadTime means little, and isReady decides.
bool OpenAds::IsOpenAdAvailable() const {
    constexpr double millisecondsPerHour = 3'600'000;
    const double hours = static_cast<double>(gameClock().utcMilliseconds() - loadTime) / millisecondsPerHour;
    Tallyvane::log(fmt::format("IsOpenAdAvailable Values: {}", hours));
    Tallyvane::log(unit.isReady() ? "OpenAd is not Null." : "OpenAd is Null.");
    return unit.isReady() && hours < hoursOfShelfLife;
}

void OpenAds::showOpenAds() {
    if (isShowingOpenAd) return Tallyvane::log("Open Ad Not Available, Already Showing. Returning.");
    if (!IsOpenAdAvailable()) {
        // The new ad is not shown when it arrives unless the player is still on the splash;
        // otherwise it serves the next call.
        LoadOpenAds();
        return Tallyvane::log("Open Ad is not Available at the moment.");
    }
    Tallyvane::log("Open Ad Show call Started.");
    run(showOpenAdInternalCoroutine(secondsBeforeShow));
}

Routine OpenAds::showOpenAdInternalCoroutine(double delay) {
    // Counted in real time, so the delay passes whatever the game's own clock does.
    co_await realSeconds(delay);
    showOpenAdInternal();
}

void OpenAds::showOpenAdInternal() {
    unit.reportRequest();
    // Readiness is tested again because the delay lies between this and the check in showOpenAds.
    // Returning before the background is shown leaves nothing to undo.
    if (!unit.isReady())
        return unit.log("App open ad is not ready yet.", "Cannot Show OpenAd, Either its Null of Its Not Loaded.");
    tallyvane().OpenAdBG->show();
    unit.show([this](const AdReport& report) { onShowReport(report); });
}

void OpenAds::onShowReport(const AdReport& report) {
    switch (report.step) {
    case AdStep::Opened: return HandleAdDidPresentFullScreenContent(report.info);
    // Only written to the debug log: the impression is reported at Opened, and reporting it here
    // too would count it twice.
    case AdStep::Impression:
        if (unit.isAdmob()) logDebug("App open ad recorded an impression.");
        return;
    case AdStep::Paid:
        unit.log(fmt::format("openAdPaid {} {}", report.info.revenue(), report.info.currency), {});
        return unit.reportPaid(report.info);
    case AdStep::Clicked:
        if (unit.isAdmob()) logDebug("App open ad was clicked.");
        return unit.report(AdStatus::AdClick, report.info);
    case AdStep::Closed: return HandleAdDidDismissFullScreenContent();
    case AdStep::ShowFailed: return HandleAdFailedToPresentFullScreenContent(report.error);
    default: return;
    }
}

void OpenAds::HandleAdDidPresentFullScreenContent(const AdInfo& info) {
    Banners& banners = tallyvane().chosenBanners();
    for (const AdFormat view : {AdFormat::Banner, AdFormat::MedRect}) {
        // Must be read before hide, which sets beingShown to false. Only views that were on screen
        // are noted, so restoreScreen does not bring up one the game had hidden.
        if (!banners.isBeingShown(view)) continue;
        hiddenViews.push_back(view);
        banners.hide(view);
    }
    isShowingOpenAd = true;
    Tallyvane::log("Displayed app open ad");
    unit.report(AdStatus::AdImpression, info);
    unit.track(info);
}

void OpenAds::HandleAdDidDismissFullScreenContent() {
    Tallyvane& facade = tallyvane();
    Tallyvane::log("Closed app open ad");
    isShowingOpenAd = false;
    // Cleared as it is read, so only one dismissal is treated as the start-up ad; later ones pass
    // 0 instead of adTimerInter.
    const bool wasStartUpAd = std::exchange(isStartUpAd, false);
    facade.setLastAdShownTime(wasStartUpAd ? facade.adTimerInter : 0);
    unit.log({}, fmt::format("Setting LAST at HandleAdDidDismissFullScreenContent {} ", wasStartUpAd ? "if" : "else"));
    restoreScreen();
    if (facade.ShowMultipleOpenAds) after(secondsBeforeReload, [this] { LoadOpenAds(); });
}

// Can come before Opened, in which case hiddenViews is empty and only the background has to go.
// Nothing is reloaded here; the next showOpenAds finds no usable ad and asks for one.
void OpenAds::HandleAdFailedToPresentFullScreenContent(const std::string& error) {
    Tallyvane::log("Failed to present the ad (reason: {0}) " + error);
    restoreScreen();
    leaveSplash();
}

void OpenAds::restoreScreen() {
    // The list is emptied before the views return, so a second call restores nothing twice.
    for (const AdFormat view : std::exchange(hiddenViews, {})) tallyvane().showAgain(view);
    later([] { tallyvane().OpenAdBG->hide(); });
}

bool OpenAds::shouldShowOpenAdOnAppStateChanged() const {
    const Tallyvane& facade = tallyvane();
    Tallyvane::log(fmt::format("Pause OpenAds Value is:{} & LastAdShow Time: {}", trueOrFalse(facade.isOpenAdsPaused()),
                               facade.secondsSinceLastAd()));
    // The gap must be more than 30 seconds; exactly 30 is refused.
    return facade.secondsSinceLastAd() > leastSecondsSinceAd && !facade.isOpenAdsPaused() &&
           facade.firebase->shouldShowOpenAdsBasedOnSessionNo();
}

void OpenAds::checkForOpenAdsOnStateChanged() {
    Tallyvane& facade = tallyvane();
    // Worked out ahead of the other conditions, so its log line is written each time and its value
    // is there for the refusal message. The third value in that message is negated: true means
    // that no other ad is showing.
    const bool isDue = shouldShowOpenAdOnAppStateChanged();
    if (!facade.ShowMultipleOpenAds || !isDue || facade.AdShowingAtTheMoment)
        return Tallyvane::log(fmt::format("Cannot Show Open Ads on State Changed.{} : {} : {}",
                                          trueOrFalse(facade.ShowMultipleOpenAds), trueOrFalse(isDue),
                                          trueOrFalse(!facade.AdShowingAtTheMoment)));
    later([this] { showOpenAds(); });
    // Takes effect before the show, which later puts off, so that showing's reports carry
    // "OnResume" as their placeholder.
    facade.setPlaceholder(AdFormat::OpenAd, "OnResume");
    Tallyvane::log("Showing OpenAd on State Changed.");
}

} // namespace saltmarrow
