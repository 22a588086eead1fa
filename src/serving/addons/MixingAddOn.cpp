/*
 * Prepares a portion by fading the sauce in while the add-on's own picture fades out, or at once
 * under instant cooking.
 */
#include "serving/addons/MixingAddOn.h"

namespace saltmarrow {

namespace {

constexpr std::array<float, 3> mixSecondsByLevel{2, 1, 1};

} // namespace

Routine MixingAddOn::prepare() {
    playPreparingSound();
    if (!isInstantCookOn) {
        const float time = mixSecondsByLevel[level];
        mixer->image().sprite = mixerImages[level];
        mixSauce->image().sprite = mixSauceImages[level];
        mixSauce->image().colour.a = 0;
        mixer->show();
        tween(mixSauce).fade(1, time);
        tween().fade(0, time);
        co_await seconds(time);

        mixer->hide();
        // The fade-out has to be stopped before the alpha is restored, or it could overwrite the
        // 1.
        killTweens(node(), Channel::Paint);
        node().image().colour.a = 1;
    }
    handOver();
}

} // namespace saltmarrow
