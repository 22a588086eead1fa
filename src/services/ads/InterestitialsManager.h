// Keeps one interstitial ready, and shows it if enough time has passed since the last advertisement.
#pragma once

#include "services/ads/FullScreenAds.h"

namespace saltmarrow {

class InterestitialsManager final : public FullScreenAds {
public:
    InterestitialsManager() : FullScreenAds(AdFormat::Interestitial, &AdSwitches::areIntertitialsAdmob) {}

    void loadInterestitials() { load(); }
    bool isInterestitialReadyToShow() { return checkReady(); }
    /// Whether ShowInterestitial would show one now; it asks for nothing and logs nothing.
    bool canShowNow() const;
    /// `closed` runs at the next close of an interstitial, even if this show is refused, unless another replaces it.
    bool ShowInterestitial(Action closed);

private:
    void logReport(const AdUnit& from, const AdReport& report) const override;
    void runCallback();

    Action InterAdClosedCallBack;
};

} // namespace saltmarrow
