#include "stations/Gauge.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace saltmarrow {

namespace {
constexpr float popStepTime = 0.2F;
constexpr float shrinkTime = 0.1F;
constexpr float lingerTime = 0.3F;
constexpr float shrunkSize = 0.7F;
} // namespace

void Gauge::popUp(GaugePop pop) {
    shrunkScale = shrunkSize / pop.rest;
    killTweens(node());
    if (!node().isActive()) node().setScale(shrunkScale).show();
    node().child(0).image().fillAmount = 0;
    tween().scale(pop.first / pop.rest, popStepTime).scale(1, popStepTime);
}

void Gauge::fillOver(float duration, Exit exit, Face face) {
    Node& fill = node().child(0);
    leaving.kill();
    killTweens(fill);
    node().show().image().sprite = counterImages.at(static_cast<std::size_t>(face));
    fill.image().sprite = counterChildImages.at(static_cast<std::size_t>(face));
    fill.image().fillAmount = 0;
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
