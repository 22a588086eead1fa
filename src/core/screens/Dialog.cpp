/*
 * Opens and closes a dialog with real-time tweens on its node and on the dim layer above it. Each
 * of open, close and dismiss first kills the tweens still running, so a new call takes over from
 * the last and drops what was to follow it.
 */
#include "core/screens/Dialog.h"

namespace saltmarrow {

namespace {
constexpr float fadeInSeconds = 0.15F;
/// A dialog grows from this share of the size it rests at.
constexpr float firstSize = 0.6F;
} // namespace

void Dialog::open(Pop pop, Then then) {
    stopMoving();
    setClosing(false);
    // A dim layer kept up by the previous close is already at full opacity; only a hidden one
    // starts from clear.
    if (!dimLayer().isActive()) dimLayer().opacity = 0;
    dimLayer().show();
    dimming = realTimeTween(dimLayer()).opacity(1, fadeInSeconds);

    node().opacity = 1;
    node().setScale(pop.rest * firstSize).show();
    popping = realTimeTween(node()).scale(pop.peak, pop.peakSeconds).scale(pop.rest, pop.restSeconds, pop.restEase);
    if (then) popping.call(std::move(then));
}

void Dialog::openAndPause(Pop pop) {
    open(pop, [this] {
        if (node().isShown()) gameClock().timeScale = 0;
    });
}

bool Dialog::close(Pop pop, Then then, Dim dim) {
    if (!isOpen()) return false;
    stopMoving();
    setClosing(true);
    dimLayer().opacity = 1;

    // With Dim::Keep just the dialog's own node fades.
    Node& leaving = dim == Dim::Hide ? dimLayer() : node();
    fading = realTimeTween(leaving).wait(pop.peakSeconds).opacity(0, pop.restSeconds, Ease::InQuad);
    popping = realTimeTween(node()).scale(pop.peak, pop.peakSeconds).scale(pop.rest, pop.restSeconds, pop.restEase);
    popping.call([this, dim, then = std::move(then)] {
        // Both tweens last peakSeconds + restSeconds, so the fade must be gone before the
        // opacities go back to 1 for the next opening.
        fading.kill();
        node().opacity = dimLayer().opacity = 1;
        node().hide();
        if (dim == Dim::Hide) dimLayer().hide();
        setClosing(false);
        if (then) then();
    });
    return true;
}

void Dialog::dismiss() {
    stopMoving();
    node().hide();
    dimLayer().hide();
}

void Dialog::stopMoving() {
    popping.kill();
    fading.kill();
    dimming.kill();
}

void Dialog::setClosing(bool value) {
    closing = value;
    // Large enough to cover the canvas even when the dialog has shrunk to a tenth.
    if (!shield) shield = node().addChild("Shield").setTapArea(canvasSize * 10);
    shield->setActive(closing);
    shield->bringToFront();
}

} // namespace saltmarrow
