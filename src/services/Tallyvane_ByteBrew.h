// The second analytics service's adapter. It drops every event until that service has started.
#pragma once

#include "platform/Analytics.h"

namespace saltmarrow {

// Turns calls about ads, levels and plain events into AnalyticsEvent values. The public methods
// pick the fixed words, trackAd and trackProgression build the parameter lists, and each path ends
// in send, which holds the one check of isStarted. initByteBrew has to be called before an event
// can get through, and events that come too early are not kept for later.
class Tallyvane_ByteBrew : public Component {
public:
    using Text = const std::string&;

    Link<Analytics> service;

    void initByteBrew() {
        // The callback holds this, so the adapter must still exist when the service calls back.
        service->start([this] { isStarted = true; });
    }

    void logSimpleEvent(Text name) const { send({name}); }
    void logParametierizedEvent(Text name, Text parameter, Text value) const { send({name, {{parameter, value}}}); }

    void trackInterAd(Text location, Text id, Text provider) const { trackAd("Interstitial", location, id, provider); }
    void trackBannerAd(Text location, Text id, Text provider) const { trackAd("Banner", location, id, provider); }
    void trackRVAd(Text location, Text id, Text provider) const { trackAd("Reward", location, id, provider); }
    // Takes the interstitial path, so the event carries type "Interstitial" and location "OpenAd".
    void trackOpenAd(Text id, Text provider) const { trackInterAd("OpenAd", id, provider); }

    void levelStarted(Text mode, Text levelNo) const { trackProgression("Started", mode, levelNo); }
    void levelCompleted(Text mode, Text levelNo) const { trackProgression("Completed", mode, levelNo); }
    void levelFailed(Text mode, Text levelNo) const { trackProgression("Failed", mode, levelNo); }

private:
    void send(const AnalyticsEvent& event) const {
        if (isStarted) service->logEvent(event);
    }
    void trackAd(Text type, Text location, Text id, Text provider) const {
        send({"Ad", {{"type", type}, {"location", location}, {"id", id}, {"provider", provider}}});
    }
    void trackProgression(Text status, Text mode, Text levelNo) const {
        send({"Progression", {{"status", status}, {"environment", mode}, {"stage", "LevelNo"}, {"value", levelNo}}});
    }

    bool isStarted = false;
};

} // namespace saltmarrow
