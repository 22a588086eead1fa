// The switches and timings of advertising, at the values they have until the remote settings arrive.
#pragma once

namespace saltmarrow {

enum class Network { Admob, Max };

struct AdSwitches {
    bool EnableLogs = true;
    bool enableFirebaseLogs = true;
    bool isTestModeEnabled = true;
    bool EnableQualityControl = false;
    bool EnableNoInternetCheck = false;
    bool EnableForceUpdate = false;
    bool EnableInAppReview = false;
    int UserReviewLevelNo = 3;

    bool EnableOpenAds = true;
    bool ShowMultipleOpenAds = false;
    int maxWaitToShowOpenAd = 10;
    int SDKSessionNumberToShowOpenAdFrom = 0;
    /// The least number of seconds between a full-screen advertisement and an interstitial.
    int adTimerInter = 0;

    bool DoubleBannerAds = false;
    bool isBannerAdaptive = true;
    bool isBannerCollapseable = false;

    // Which network serves each format.
    bool isOpenAdsAdmob = false;
    bool isBannerAdmob = false;
    bool areIntertitialsAdmob = false;
    bool areRewardedAdmob = false;
    /// Without it, a rewarded video stands in for the rewarded interstitial.
    bool isRVInterAdmob = false;
};

constexpr Network networkIf(bool isAdmob) {
    return isAdmob ? Network::Admob : Network::Max;
}

constexpr const char* nameOf(Network network) {
    return network == Network::Admob ? "Admob" : "Max";
}

/// How the log writes a flag.
constexpr const char* trueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

} // namespace saltmarrow
