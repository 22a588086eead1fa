// The local advertising network. It shows our own advertisements, in the formats that the settings let it fill.
#pragma once

#include "platform/ads/HouseAd.h"

#include <set>

namespace saltmarrow {

class HouseAdNetwork final : public AdNetwork {
public:
    /// For tests: what a real network might do.
    struct Script {
        /// Overrides the settings.
        std::map<AdFormat, bool> fills;
        bool neverStarts = false;
        bool failsToShow = false;
        double secondsToLoad = 0;
        /// If set, a reward is reported only this long after its video has closed.
        std::optional<double> rewardSecondsAfterClose;
        std::int64_t micros = 0;
    };

    Script script;
    /// Where its advertisements go. Networks share these, and the second holds one at a time.
    Link<Node> viewLayer, screenLayer;
    /// Builds the advertisement's picture and controls under its node.
    std::function<void(HouseAd&)> draw;

    // What it was last told.
    AdNetworkSetup setup;
    std::map<AdFormat, AdRequest> requests;

    void initialize(const AdNetworkSetup& chosen, Action done) override;
    void setHasUserConsent(bool consented) override { setup.hasUserConsent = consented; }
    void openMediationDebugger() override;
    void load(const AdRequest& request, AdListener listener) override;
    bool isReady(AdFormat format) const override { return ready.contains(format); }
    void show(AdFormat format, AdListener listener) override;
    void destroy(AdFormat format) override;

private:
    bool fills(AdFormat format) const;
    AdReport reportOf(AdStep step, AdFormat format, std::string error = {}) const;
    void finishLoad(AdFormat format, const AdListener& listener);
    Node& putOnScreen(AdFormat format, const AdListener& listener);

    std::set<AdFormat> ready;
    std::map<AdFormat, Link<Node>> views;
    int adsShown = 0;
    bool isStarted = false;
};

} // namespace saltmarrow
