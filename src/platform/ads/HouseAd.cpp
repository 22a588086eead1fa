#include "platform/ads/HouseAd.h"

#include "platform/ServiceSettings.h"

namespace saltmarrow {

namespace {
/// Stops game time and sound. Afterwards time runs as the game last wanted it to, even if it paused in the meantime.
class GameHold : public Component {
public:
    void onEnable() override {
        audio().hold();
        stopTime();
    }
    void onUpdate(float) override { stopTime(); }
    void onDisable() override {
        audio().release();
        stopTime();
        gameClock().timeScale = wantedScale;
    }

private:
    void stopTime() {
        // Negative zero stops time as zero does, but can be told from every scale that the game sets.
        float& scale = gameClock().timeScale;
        if (!std::signbit(scale)) wantedScale = std::exchange(scale, -0.F);
    }

    float wantedScale = 1;
};
} // namespace

void HouseAd::onStart() {
    if (!isView(request.format)) node().add<GameHold>();
    if (isRewarded(request.format)) run(playVideo());
}

Routine HouseAd::playVideo() {
    for (int left = videoSeconds; left > 0; --left) {
        showCountdown(left);
        co_await realSeconds(1);
    }
    showCountdown(0);
    report(AdStep::Rewarded);
}

void HouseAd::click() {
    report(AdStep::Clicked);
    const std::string address = serviceSetting("addresses/advertiser");
    if (!address.empty()) application().openUrl(address);
}

void HouseAd::close() {
    node().hide().destroy();
    report(AdStep::Closed);
}

void HouseAd::onBackKey() {
    if (!isView(request.format)) close();
}

} // namespace saltmarrow
