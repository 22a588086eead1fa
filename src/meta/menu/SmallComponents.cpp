/*
 * Gives menus and dialogs their small behaviours, which share no state and are each driven by an
 * engine callback or a button. The gleam keeps itself going by calling its own method again when a
 * sweep ends, while the frame display carries a running average from one update to the next. The
 * dialogs choose their layout from the screen's present shape.
 */
#include "meta/menu/SmallComponents.h"

#include "core/screens/Dialog.h"
#include "core/screens/SoundManager.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

void DestroyMe::onStart() {
    after(5, [this] { node().destroy(); });
}

void ButtonShineEffect::onStart() {
    if (FlareStartCheck) FlareAnimationValue();
}

void ButtonShineEffect::FlareAnimationValue() {
    constexpr float from = 0.24F, to = 0.75F;
    // Location 0.5 is the button's middle: with a width of 200, the sweep runs from x = -52 to x =
    // 50.
    const auto place = [this](float location) { shinyEffect->position.x = (location - 0.5F) * width; };
    place(from);
    // Two seconds of waiting and one of sweeping make up the cycle. The closing call starts the
    // next one, whose place(from) puts the gleam back before it waits again.
    tween(shinyEffect->show()).wait(2).value(from, to, 1, place).call([this] { FlareAnimationValue(); });
}

Node& OrientedLayout::layout() const {
    const Vec2 screen = application().screenSize;
    // A square screen counts as landscape.
    return screen.y > screen.x ? *portrait : *landscape;
}

void NoInternetDialog::quite() {
    Tallyvane::logEvent("AppQuitNoInternet");
    application().quit();
}

void NoInternetDialog::retry() {
    if (application().isOnline) {
        // Both, since the screen may have been turned meanwhile.
        landscape->hide();
        portrait->hide();
        return;
    }
    Tallyvane::logEvent("RetryInternetCheck");
    Tallyvane::log("There is No Network Connection.");
}

void PositionWithScreenRes::onStart() {
    constexpr float tallScreen = 1500, drop = 215;
    const Vec2 screen = application().screenSize;
    if (screen.y > tallScreen) node().position.y -= drop;
    logDebug("Screen Res is {} x {}", screen.x, screen.y);
}

void FPSDisplay::onUpdate(float) {
    constexpr float smoothing = 0.1F;
    // Each frame moves the average a tenth of the way to the new reading. It starts at 0, so with
    // steady 16 ms frames the first value is 1.6 ms, and it climbs from there.
    deltaTime = mix(deltaTime, gameClock().realFrameSeconds(), smoothing);
    // An average of 0 would divide by zero in the frame rate.
    if (deltaTime > 0) node().label().text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

void ComingUpThings::tapOnOpenPage() {
    SoundManager::buttonSound();
    if (animatorToOFF) animatorToOFF->setEnabled(false);
    pageToOpen->open({1.1F, 0.2F, 1, 0.2F});
}

void ComingUpThings::clickOnCrossButtonOfPage() {
    SoundManager::popUpSound();
    SoundManager::buttonSound();
    pageToOpen->close({1.1F, 0.2F, 0.3F, 0.2F});
}

} // namespace saltmarrow
