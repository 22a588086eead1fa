/*
 * Builds a temporary root node full of icons, gives each icon one tween for its size and one for
 * its path, and destroys the root after the last landing.
 */
#include "core/screens/Rewards.h"

namespace saltmarrow {

namespace {
constexpr float secondsBetweenIcons = 0.06F;
constexpr float scatterShare = 0.3F;
constexpr float scatterRadius = 90;
constexpr float goldenAngle = 137.5F;
constexpr float landingSize = 0.6F;
} // namespace

void flyToCounter(Component& owner, Flight flight) {
    // Without a counter nothing flies, and `landed` is not called either.
    if (!flight.counter) return;
    Node& sky = scenes().addRoot("Flight");
    const float scatterSeconds = flight.seconds * scatterShare, swoopSeconds = flight.seconds - scatterSeconds;
    float start = flight.delay;
    for (int i = 0; i < flight.count; ++i, start += secondsBetweenIcons) {
        Node& icon = sky.addImage(flight.icon, flight.from).setScale(0);
        // Icon 0 stays put, icon 1 goes 90 out at 137.5 degrees, icon 2 at 275.
        const Vec2 scatter =
            Transform::of({}, {1, 1}, goldenAngle * static_cast<float>(i))({i > 0 ? scatterRadius : 0, 0});
        owner.realTimeTween(icon).wait(start).scale(1, scatterSeconds, Ease::OutBack).scale(landingSize, swoopSeconds);
        owner.realTimeTween(icon)
            .wait(start)
            .moveBy(scatter, scatterSeconds)
            .move(flight.counter->worldPosition(), swoopSeconds, Ease::InQuad)
            .call([&owner, counter = flight.counter] {
                if (counter && !isTweening(*counter)) owner.realTimeTween(*counter).punchScale(0.2F, 0.2F);
            })
            .hide();
    }
    // The loop leaves `start` one gap past the last icon: six icons land by 1.05 s, and this
    // follows at 1.11 s.
    owner.realTimeTween(sky)
        .wait(start + flight.seconds)
        .call([landed = std::move(flight.landed)] {
            if (landed) landed();
        })
        .destroy();
}

} // namespace saltmarrow
