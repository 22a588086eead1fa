// What the game asks of an advertising network, and what one reports back.
#pragma once

#include "platform/Service.h"

#include <map>

namespace saltmarrow {

enum class AdFormat { Banner, MedRect, OpenAd, Interestitial, RewardedVideo, RewardedInterestitial };

constexpr const char* nameOf(AdFormat format) {
    constexpr std::array names{"Banner",        "MedRect",       "OpenAd",
                               "Interestitial", "RewardedVideo", "RewardedInterestitial"};
    return names.at(static_cast<std::size_t>(format));
}

/// Banners and rectangles stay up while the game goes on; the other formats take the whole screen.
constexpr bool isView(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::MedRect;
}

constexpr bool isRewarded(AdFormat format) {
    return format == AdFormat::RewardedVideo || format == AdFormat::RewardedInterestitial;
}

/// Row by row.
enum class AdPlace { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

constexpr int rowOf(AdPlace place) {
    return static_cast<int>(place) / 3;
}

constexpr int columnOf(AdPlace place) {
    return static_cast<int>(place) % 3;
}

enum class BannerSize { Standard, Adaptive };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    // The rest is for views.
    AdPlace place = AdPlace::Top;
    BannerSize size = BannerSize::Standard;
    std::map<std::string, std::string> extras{};
};

struct AdInfo {
    std::string networkName, unitId, format;
    /// What the advertisement paid, in millionths of the currency.
    std::int64_t micros = 0;
    std::string currency;

    double revenue() const { return static_cast<double>(micros) / 1e6; }
};

enum class AdStep { Loaded, LoadFailed, Opened, Impression, Paid, Clicked, Rewarded, Closed, ShowFailed };

struct AdReport {
    AdStep step;
    AdInfo info;
    std::string error;
};

using AdListener = std::function<void(const AdReport&)>;

struct AdNetworkSetup {
    std::string key{}, userId{};
    /// One that is not set is left to the network.
    std::optional<bool> hasUserConsent{}, isAgeRestricted{}, doNotSell{};
};

/// It holds one advertisement of each format. Every report comes on the main thread, on a later frame.
class AdNetwork : public Service {
public:
    virtual void initialize(const AdNetworkSetup& setup, Action done) = 0;
    virtual void setHasUserConsent(bool consented) = 0;
    virtual void openMediationDebugger() = 0;

    /// Replaces the advertisement of that format. A view shows once it has loaded, and goes on reporting to `listener`.
    /// Until initialize has called back, every load fails.
    virtual void load(const AdRequest& request, AdListener listener) = 0;
    virtual bool isReady(AdFormat format) const = 0;
    /// `listener` hears of this one showing and of no other.
    virtual void show(AdFormat format, AdListener listener) = 0;
    /// A load that is under way still ends, and is reported.
    virtual void destroy(AdFormat format) = 0;
};

} // namespace saltmarrow
