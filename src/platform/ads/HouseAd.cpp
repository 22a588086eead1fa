/*
 * Runs one advertisement and tells its owner of each step through `report`. One that takes the
 * whole screen gets its holds at the start, and the back key closes it; a view ignores that key. A
 * rewarded one counts 5, 4, 3, 2, 1, 0 and reports the reward at 0.
 */
#include "platform/ads/HouseAd.h"

#include "platform/ServiceSettings.h"

namespace saltmarrow {

namespace {
class HoldsSound : public Component {
public:
    // Tied to being enabled, so that each hold is paired with a release.
    void onEnable() override { audio().hold(); }
    void onDisable() override { audio().release(); }
};
} // namespace

void HouseAd::onStart() {
    if (!isView(request.format)) {
        node().add<HoldsPlay>();
        node().add<HoldsSound>();
    }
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
