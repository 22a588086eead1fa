// The facade of advertising, analytics, remote settings and the store's prompts. It lasts from launch to exit.
// It starts in two independent halves: consent, remote settings and then the networks, by itself; and initTallyvane,
// which the main menu calls and before which no full-screen advertisement may be asked for.
#pragma once

#include "platform/ads/AdNetwork.h"
#include "services/AdSwitches.h"

namespace saltmarrow {

class AdmobRVInter;
class AndroidBridge;
class AppUpdate;
class Banners;
class ConsentFramework;
class Dialog;
class FirebaseManager;
class GooglePlayReviewManager;
class InterestitialsManager;
class OpenAds;
class RVManager;

/// Something of which each network has its own.
template <class T>
struct Twins {
    Link<T> admob, max;

    T& operator[](Network network) const { return network == Network::Admob ? *admob : *max; }
};

struct BannerOptions {
    BannerSize size = BannerSize::Standard;
    AdPlace place = AdPlace::Top;
    /// What the caller allows; the remote settings have to agree.
    bool collapsible = false, adaptive = false;
};

class Tallyvane : public Service, public AdSwitches {
public:
    static inline Link<Tallyvane> Instance;
    static constexpr const char* sdkVersion = "Tallyvanes_2_6";

    /// The splash wait ends by loading the second.
    std::string SplashSceneName, MainMenuSceneName;
    Link<Node> OpenAdBG;
    /// The main menu's.
    Link<Dialog> RateUsDialog;
    Action showNoInternetDialog;
    /// Told whether a banner now lies along the top of the screen.
    std::function<void(bool isAtTop)> makeWayForBanner;

    Link<ConsentFramework> consentFramework;
    Link<AndroidBridge> bridge;
    Twins<AdNetwork> networks;
    Link<FirebaseManager> firebase;
    Twins<OpenAds> openAds;
    Twins<Banners> banners;
    Link<InterestitialsManager> interstitials;
    Link<RVManager> rewardedVideos;
    /// Hidden until the remote settings ask for it.
    Link<AdmobRVInter> rewardedInterstitials;
    Link<GooglePlayReviewManager> review;
    Link<AppUpdate> appUpdate;

    // From the settings.
    bool GetValuesFromFirebase = true, EnableBannerOnInit = false, isChildDirected = false;

    // What the managers share.
    bool AdShowingAtTheMoment = false, bannerCalledBeforeInit = false, isBannerClicked = false;
    /// Whether the first network's units are its test ones.
    bool usesTestUnits = false;
    /// The name of the place that last asked for that format.
    std::string placeholder(AdFormat format) const;
    void setPlaceholder(AdFormat format, std::string_view name) { placeholders[format] = name; }
    std::string unitId(Network network, AdFormat format) const;
    double secondsSinceLastAd() const;
    void setLastAdShownTime(double secondsAgo = 0);
    /// Tells the networks the player's answer to the consent dialog.
    void passOnConsent() const;

    void initTallyvane(AdPlace bannerPosition);
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    /// Runs only if a banner is waiting when initTallyvane comes.
    void setSDKInitCallback(Action action) { SDKInitSuccessCallback = std::move(action); }

    void ShowBanner(std::string_view placeholderName, const BannerOptions& options);
    void showBigBanner(std::string_view placeholderName, AdPlace place);
    void hideBanner() const;
    void hideBigBanner() const;
    /// Shows that view once more, as it was last asked for.
    void showAgain(AdFormat view);
    bool ShowInterestitial(std::string_view placeholderName, Action interAdClosed = {});
    void showRewardedVideoAds(std::string_view placeholderName, Action completed, Action failed = {});
    void showRVInter(std::string_view placeholderName, Action completed, Action failed = {});
    bool isInterestitialAvailable() const;
    bool isRewardedVideoAvailable() const;
    bool isRewardedInterestitialAvailble() const;
    /// Whether ShowInterestitial would put one on screen now. Unlike it, this asks for nothing and tells nobody.
    bool canShowInterestitialNow() const;
    bool canShowInterBecauseOfTimeCheck() const;
    bool isPastInterGap() const { return secondsSinceLastAd() > adTimerInter; }
    bool canShowDoubleBanners() const { return DoubleBannerAds; }
    void enabelRVInterAds() const;

    void pauseOpenAdsTemporarily();
    /// Lifts the pause 15 s from now.
    void enableOpenAdsWhichWereTemporarilyPaused();
    bool isOpenAdsPaused() const { return pauseOpenAds; }

    /// Offers the rating dialog if exactly the chosen number of levels is open and the player has not rated yet.
    bool ShowRateUsDialog(int currentGameLevel) const;
    void openReviewDialogByGoogle();
    void startCheckingForAnUpdate() const;
    static int getUserReviewValue();
    static void setUserReviewValue(int value);

    /// False only if there is no network and the remote settings mind that.
    bool isInternetAvailable() const;

    static void logEvent(std::string_view eventName);
    static void log(std::string_view message);
    static void LogException(const std::exception* error, std::string_view message);

    // The managers of the networks that the switches choose.
    OpenAds& chosenOpenAds() const;
    Banners& chosenBanners() const;

    void onStart() override;
    void onFocus(bool focused) override;

private:
    void askForConsent();
    void StartFirebaseInitializations();
    /// Asking too early is a fault of the program's, and quits it.
    bool requireInitialized() const;

    std::map<AdFormat, std::string> placeholders;
    BannerOptions lastBanner;
    /// Universal time in milliseconds, so that the gaps between advertisements ignore changes of the local clock.
    std::int64_t lastAdShownTime = gameClock().utcMilliseconds();
    Action SDKInitSuccessCallback;
    Handle pauseRelease;
    bool AdsSDKInitialized = false, pauseOpenAds = false, logOnce = true;
};

inline Tallyvane& tallyvane() {
    return *Tallyvane::Instance;
}

} // namespace saltmarrow
