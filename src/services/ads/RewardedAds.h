// The two formats that a player chooses to watch. A reward belongs to its own showing, and is granted once that has
// both earned it and closed, in whichever order the network reports the two.
#pragma once

#include "services/ads/FullScreenAds.h"

namespace saltmarrow {

class RVManager final : public FullScreenAds {
public:
    RVManager() : FullScreenAds(AdFormat::RewardedVideo, &AdSwitches::areRewardedAdmob) {}

    void loadRewardedVideoAds() { load(); }
    bool isRewardedVideoAdAvailable();
    /// `failed` runs, at once, only if no video is ready.
    void showRewardedVideoAds(Action completed, const Action& failed);

private:
    void logReport(const AdUnit& from, const AdReport& report) const override;
};

/// The rewarded interstitial, which only the first network has.
class AdmobRVInter final : public Service {
public:
    void loadAdmobRVInter();
    bool isRewardedIntertitialAvailable() const { return unit.isReady(); }
    /// `failed` follows every end without a reward: one of the two runs, a frame after the end, and a reward that the
    /// network reports later is not granted.
    void showAdmobRVInter(Action completed, Action failed);

private:
    static constexpr AdUnit unit{Network::Admob, AdFormat::RewardedInterestitial};

    static void onReport(const AdReport& report);
    void finish(Action callback);
    void invokeLoadAd();

    Backoff backoff;
};

} // namespace saltmarrow
