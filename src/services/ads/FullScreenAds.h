// What interstitials and rewarded videos do alike, on whichever network the switches give them.
#pragma once

#include "services/ads/AdUnit.h"

namespace saltmarrow {

class FullScreenAds : public Service {
protected:
    FullScreenAds(AdFormat own, bool AdSwitches::*choice) : format(own), isOnAdmob(choice) {}

    AdUnit unit() const;
    void load();
    /// Asks for an advertisement if none is ready.
    bool checkReady();
    /// `listener` hears each report once the facade, the analytics and the next load have been seen to.
    void show(AdListener listener);
    /// Each format has its own words for the log.
    virtual void logReport(const AdUnit& unit, const AdReport& report) const = 0;

private:
    void onReport(const AdUnit& from, const AdReport& report);

    AdFormat format;
    bool AdSwitches::*isOnAdmob;
    Backoff backoff;
};

} // namespace saltmarrow
