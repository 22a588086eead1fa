// One format on one network: how its manager loads it, shows it and reports what becomes of it.
#pragma once

#include "services/FirebaseManager.h"

namespace saltmarrow {

struct AdUnit {
    Network network;
    AdFormat format;

    bool isAdmob() const { return network == Network::Admob; }
    AdNetwork& supplier() const;
    void load(AdListener listener, AdRequest request = {}) const;
    bool isReady() const { return supplier().isReady(format); }
    void show(AdListener listener) const { supplier().show(format, std::move(listener)); }

    /// Writes the line of its own network to the facade's log, unless that line is empty.
    void log(std::string_view admobLine, std::string_view maxLine) const;

    // Analytics.
    void reportRequest() const;
    void report(AdStatus status, const AdInfo& info) const;
    /// The revenue event that only the second network has, then the first-session counter and the ad event.
    void reportPaid(const AdInfo& info) const;
    /// Tells the second analytics service of a showing.
    void track(const AdInfo& info) const;
};

/// What a manager logs when it is asked to show something before initTallyvane.
inline constexpr const char* notInitializedLine = "SDK is not Initialized. Make sure you have called init function.";

/// Waits longer before each new attempt: 2, 4, 8, 16, 32 and from then on 64 s of game time.
class Backoff {
public:
    /// Takes the place of an attempt that is still waiting, so that attempts never pile up.
    void retry(Component& owner, std::function<void()> attempt);

private:
    int retryAttempt = 0;
    Handle waiting;
};

} // namespace saltmarrow
