/*
 * Animates two things separately: the node's scale for coming and going, and its first child's
 * fillAmount for progress. popUp bounces the dial in, fillOver fills it and then lets leave hide
 * it, and dismiss cuts everything short.
 */
#include "stations/Gauge.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace saltmarrow {

namespace {
constexpr float popStepTime = 0.2F;
constexpr float lingerTime = 0.3F;
constexpr float shrunkSize = 0.7F;

void showEmpty(Gauge& gauge, Gauge::Face face) {
    const auto index = static_cast<std::size_t>(face);
    gauge.node().show().image().sprite = gauge.counterImages.at(index);
    Image& fill = gauge.node().child(0).image();
    fill.sprite = gauge.counterChildImages.at(index);
    fill.fillAmount = 0;
}
} // namespace

void Gauge::popUp(GaugePop pop) {
    // The rest must not be 0. A pop of {2, 2.5} starts a hidden dial at 0.28, grows it to 0.8 and
    // settles at 1.
    shrunkScale = shrunkSize / pop.rest;
    killTweens(node());
    if (!node().isActive()) node().setScale(shrunkScale);
    showEmpty(*this, Face::Cooking);
    tween().scale(pop.first / pop.rest, popStepTime).scale(1, popStepTime);
}

void Gauge::fillOver(float duration, Exit exit, Face face) {
    Node& fill = node().child(0);
    // Otherwise the exit of an earlier fill could hide the dial while this one runs.
    leaving.kill();
    killTweens(fill);
    showEmpty(*this, face);
    tween(fill).fill(1, duration).call([this, exit] { leave(exit); });
}

void Gauge::leave(Exit exit) {
    switch (exit) {
    case Exit::AtOnce: node().hide(); break;
    case Exit::Shrink: leaving = tween().scale(shrunkScale, shrinkTime).hide(); break;
    case Exit::Linger: leaving = tween().wait(lingerTime).hide(); break;
    }
}

void Gauge::dismiss() {
    killTweens(node());
    killTweens(node().child(0));
    node().hide();
}

float Gauge::fillAmount() const {
    return node().child(0).image().fillAmount;
}

} // namespace saltmarrow
