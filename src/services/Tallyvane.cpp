/*
 * Starts the services in two halves and then passes each request for an advertisement to the
 * manager of the chosen network. onStart reads the settings and asks for consent, whose callbacks
 * lead to InitializeFirebase; initTallyvane separately sets AdsSDKInitialized, which the
 * full-screen requests and the big banner insist on. A request first stores its placeholder, then
 * passes the network and initialization checks, and only then reaches a manager. The time of the
 * last advertisement and the pause of app-open ones are shared state that decides whether another
 * may appear.
 */
#include "services/Tallyvane.h"

#include "platform/AndroidBridge.h"
#include "platform/ConsentFramework.h"
#include "platform/ServiceSettings.h"
#include "services/FirebaseManager.h"
#include "services/ads/Banners.h"
#include "services/ads/InterestitialsManager.h"
#include "services/ads/OpenAds.h"
#include "services/ads/RewardedAds.h"
#include "services/consent/Consent.h"
#include "services/review/StorePrompts.h"

namespace saltmarrow {

namespace {
constexpr double secondsOfOpenAdPause = 15;
constexpr const char* hasReviewed = "userhasreviewed";
} // namespace

// Start-up.

void Tallyvane::onStart() {
    // Read before the first log call, which consults EnableLogs; isChildDirected likewise has to
    // be set before askForConsent passes it on.
    EnableLogs = serviceFlag("logs");
    EnableInAppReview = serviceFlag("review");
    GetValuesFromFirebase = serviceFlag("remoteSettings/enabled");
    EnableBannerOnInit = serviceFlag("ads/bannerOnInit");
    isChildDirected = serviceFlag("ads/childDirected");
    log("Start Method Called.");
    // Counts launch as an advertisement, so isPastInterGap stays false for the first adTimerInter
    // seconds.
    setLastAdShownTime();
    askForConsent();
}

// A failed update or a failed form does not hold up the start. After a form step without error,
// Firebase starts only if canRequestAds agrees.
void Tallyvane::askForConsent() {
    consentFramework->updateInformation(isChildDirected, [this](const Failure& updateError) {
        if (updateError) {
            log("Error in OnConsentInfoUpdated " + *updateError);
            return StartFirebaseInitializations();
        }
        consentFramework->showFormIfRequired([this](const Failure& formError) {
            if (formError) logError("{}", *formError);
            if (formError || consentFramework->canRequestAds()) StartFirebaseInitializations();
        });
    });
}

void Tallyvane::StartFirebaseInitializations() {
    later([this] { firebase->InitializeFirebase(); });
}

void Tallyvane::passOnConsent() const {
    for (const Network network : {Network::Admob, Network::Max})
        networks[network].setHasUserConsent(Consent::isGiven());
}

void Tallyvane::initTallyvane(AdPlace bannerPosition) {
    logDebug("SDK VERSION: {}", sdkVersion);
    // Stands before the early return, so a repeated call still resets both networks' banners to
    // the new position while the rest runs once.
    for (const Network network : {Network::Admob, Network::Max}) banners[network].resetBanner(bannerPosition);
    if (AdsSDKInitialized) return;

    if (EnableQualityControl) {
        bridge->callStatic("QualityControl", "create");
        bridge->callStatic("QualityControl", "start");
        log("QC Started");
    }
    review->loadData();
    firebase->logEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
    EnableForceUpdate ? startCheckingForAnUpdate() : log("App Update is Disabled.");
    // Set before the banner and the callback below, so that a callback asking for a full-screen
    // advertisement passes requireInitialized.
    AdsSDKInitialized = true;

    if (!EnableBannerOnInit && !bannerCalledBeforeInit) return;
    ShowBanner(placeholder(AdFormat::Banner), {.place = bannerPosition, .adaptive = true});
    bannerCalledBeforeInit = false;
    if (SDKInitSuccessCallback) SDKInitSuccessCallback();
    log("Show Banner Called Before Init.");
}

// Callers must still stop on false, because the code after quit() goes on running.
bool Tallyvane::requireInitialized() const {
    if (AdsSDKInitialized) return true;
    log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
    application().quit();
    return false;
}

// What the managers share.

std::string Tallyvane::placeholder(AdFormat format) const {
    return placeholders.contains(format) ? placeholders.at(format) : "default";
}

// Only the first network has test units. In test mode a MedRect request reads the Banner entry
// under testUnits; otherwise the format's own entry under units is read.
std::string Tallyvane::unitId(Network network, AdFormat format) const {
    const bool isTest = usesTestUnits && network == Network::Admob;
    if (isTest && format == AdFormat::MedRect) format = AdFormat::Banner;
    return serviceSetting(fmt::format("ads/{}/{}/{}", nameOf(network), isTest ? "testUnits" : "units", nameOf(format)));
}

double Tallyvane::secondsSinceLastAd() const {
    // The cast comes before the division to keep the fraction: 1500 ms gives 1.5, not 1.
    return static_cast<double>(gameClock().utcMilliseconds() - lastAdShownTime) / 1000;
}

// A positive argument backdates the last advertisement and so shortens the wait: with 10,
// secondsSinceLastAd starts at 10 and a gap of 30 s ends after 20.
void Tallyvane::setLastAdShownTime(double secondsAgo) {
    lastAdShownTime = gameClock().utcMilliseconds() - std::llround(secondsAgo * 1000);
}

bool Tallyvane::canShowInterBecauseOfTimeCheck() const {
    log(fmt::format("LastAdShow Time: {}/{}", secondsSinceLastAd(), adTimerInter));
    return isPastInterGap();
}

bool Tallyvane::isInternetAvailable() const {
    log("Checking Network Aavailability.");
    if (application().isOnline) {
        log("Network Aavailable.");
        return true;
    }
    // Being offline is reported even when EnableNoInternetCheck is off; that switch decides only
    // whether the dialog appears and the caller is refused.
    logEvent("NoInternetConnection");
    log("There is No Network Connection.");
    if (EnableNoInternetCheck) showNoInternetDialog();
    return !EnableNoInternetCheck;
}

// Repeats the rule of isInternetAvailable without its event and dialog, and reads
// AdsSDKInitialized directly because requireInitialized would quit the program.
bool Tallyvane::canShowInterestitialNow() const {
    const bool passesNetworkCheck = application().isOnline || !EnableNoInternetCheck;
    return passesNetworkCheck && AdsSDKInitialized && interstitials->canShowNow();
}

// Showing and hiding.

OpenAds& Tallyvane::chosenOpenAds() const {
    return openAds[networkIf(isOpenAdsAdmob)];
}

Banners& Tallyvane::chosenBanners() const {
    return banners[networkIf(isBannerAdmob)];
}

void Tallyvane::ShowBanner(std::string_view placeholderName, const BannerOptions& options) {
    setPlaceholder(AdFormat::Banner, placeholderName);
    // Remembered before the network check, so the options are kept even if nothing can be shown
    // now.
    lastBanner = options;
    if (isInternetAvailable()) chosenBanners().ShowBanner(options);
}

void Tallyvane::showBigBanner(std::string_view placeholderName, AdPlace place) {
    setPlaceholder(AdFormat::MedRect, placeholderName);
    if (requireInitialized()) chosenBanners().showBigBanner(place);
}

void Tallyvane::hideBanner() const {
    chosenBanners().hide(AdFormat::Banner);
}

void Tallyvane::hideBigBanner() const {
    chosenBanners().hide(AdFormat::MedRect);
}

// Size and place come from the manager's last request, the two permissions from lastBanner. The
// request is copied first, since showing replaces what was last asked for.
void Tallyvane::showAgain(AdFormat view) {
    const AdRequest last = chosenBanners().lastRequest(view);
    if (view == AdFormat::MedRect) return showBigBanner(placeholder(view), last.place);
    ShowBanner(placeholder(view), {last.size, last.place, lastBanner.collapsible, lastBanner.adaptive});
}

bool Tallyvane::ShowInterestitial(std::string_view placeholderName, Action interAdClosed) {
    setPlaceholder(AdFormat::Interestitial, placeholderName);
    // The checks run left to right, so a player refused for being offline never reaches the one
    // that quits. If a check fails, interAdClosed is not called and false is the only answer.
    return isInternetAvailable() && requireInitialized() && interstitials->ShowInterestitial(std::move(interAdClosed));
}

void Tallyvane::showRewardedVideoAds(std::string_view placeholderName, Action completed, Action failed) {
    setPlaceholder(AdFormat::RewardedVideo, placeholderName);
    // If either check fails, neither callback is called.
    if (requireInitialized() && isInternetAvailable())
        rewardedVideos->showRewardedVideoAds(std::move(completed), failed);
}

void Tallyvane::showRVInter(std::string_view placeholderName, Action completed, Action failed) {
    setPlaceholder(AdFormat::RewardedInterestitial, placeholderName);
    if (!requireInitialized() || !isInternetAvailable()) return;
    if (isRVInterAdmob)
        rewardedInterstitials->showAdmobRVInter(std::move(completed), std::move(failed));
    else
        showRewardedVideoAds(placeholderName, std::move(completed), std::move(failed));
}

bool Tallyvane::isInterestitialAvailable() const {
    return interstitials->isInterestitialReadyToShow();
}

bool Tallyvane::isRewardedVideoAvailable() const {
    return rewardedVideos->isRewardedVideoAdAvailable();
}

bool Tallyvane::isRewardedInterestitialAvailble() const {
    return rewardedInterstitials->isRewardedIntertitialAvailable();
}

void Tallyvane::enabelRVInterAds() const {
    rewardedInterstitials->node().show();
}

// App-open advertisements must not greet a player who is only coming back from another advertisement.

void Tallyvane::pauseOpenAdsTemporarily() {
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

void Tallyvane::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    // Each call restarts the wait: calls at 0 s and 10 s lift the pause at 25 s, not at 15 s.
    pauseRelease.stop();
    pauseRelease = after(secondsOfOpenAdPause, [this] {
        pauseOpenAds = false;
        log("Temporary OpenAds Paused Disabled");
    });
}

void Tallyvane::onFocus(bool focused) {
    // Comes before the focus test, so the first focus change after a click, in either direction,
    // starts the release. The exchange clears the flag, so one click starts it once.
    if (std::exchange(isBannerClicked, false)) enableOpenAdsWhichWereTemporarilyPaused();
    if (!focused) return log("The App is in Bckground");
    log("The App is No Longer in Bckground");
    if (pauseOpenAds) return log("Cannot Show Open Ads because they are Temporarily Disabled.");
    if (!AdsSDKInitialized) return;
    log("Show OpenAds on State Changed.");
    chosenOpenAds().checkForOpenAdsOnStateChanged();
}

// The store's prompts.

bool Tallyvane::ShowRateUsDialog(int currentGameLevel) const {
    if (!EnableInAppReview) {
        log("Review System is Disabled.");
        return false;
    }
    log("Review System is Enabled. Starting Review Logic.");
    if (getUserReviewValue() != 0) {
        log("Cannot Show Review, Already done by User.");
        return false;
    }
    // Only an exact match counts: with UserReviewLevelNo at 5, level 6 is refused.
    if (currentGameLevel != UserReviewLevelNo) {
        log("Level Not Matched.Rating Dialog will not be shown.");
        return false;
    }
    log("Level Matched.Trying to Show Rating Dialog");
    // The result is true even without a dialog to open; it says that the conditions were met.
    if (RateUsDialog) RateUsDialog->open({1.06F, 0.2F, 1, 0.15F});
    return true;
}

void Tallyvane::openReviewDialogByGoogle() {
    later([this] { review->ShowRateUsDialog(); });
}

void Tallyvane::startCheckingForAnUpdate() const {
    appUpdate->CheckForUpdate();
}

int Tallyvane::getUserReviewValue() {
    return store().getInt(hasReviewed);
}

void Tallyvane::setUserReviewValue(int value) {
    store().setInt(hasReviewed, value);
}

// Logging.

void Tallyvane::logEvent(std::string_view eventName) {
    Instance->firebase->logEvent(eventName);
}

// With logs off, the first call prints a single notice and later ones print nothing. EnableLogs is
// read each time, so turning it on takes effect at the next call.
void Tallyvane::log(std::string_view message) {
    if (Instance->EnableLogs)
        logDebug("Tallyvane: {}", message);
    else if (std::exchange(Instance->logOnce, false))
        logDebug("Tallyvane: All Logs are Disabled");
}

// Both arguments are optional: an empty message or a null error just leaves out its line.
void Tallyvane::LogException(const std::exception* error, std::string_view message) {
    if (!message.empty()) log(fmt::format("Exception Helper Message: {}", message));
    if (error) log(fmt::format("Exception: {}", error->what()));
}

} // namespace saltmarrow
