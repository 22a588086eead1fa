/*
 * Turns cooking into changes of picture: one stove steps through sets of frames as its food turns
 * golden, floats and chars, the other spreads batter before it cooks. The base Stove calls in when
 * the item has landed, is done or is burnt, and the routines started then share
 * animationCoroutine, so a later stage replaces the one before. FrameStove starts its frames and
 * the cooking clock together, while DosaStove starts the clock after its last spreading frame. The
 * routines draw on itemOnStove, which must stay set while they run; Stove::release clears it and
 * stops them in one go.
 */
#include "stations/stoves/FrameStove.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "stations/stoves/CookingItem.h"

namespace saltmarrow {
namespace {

constexpr float floatingFrameTime = 0.1F;
constexpr float spreadingTime = 1.5F;

float timePerFrame(float duration, const Frames& frames) {
    return duration / static_cast<float>(frames.size());
}

} // namespace

FrameStove::FrameStove(Food food, Animations animations) : Stove(food), frames(std::move(animations)) {
    const auto require = [this](const char* set, const Frames& found, std::size_t least) {
        if (found.size() < least)
            throw Error("{} has {} {} frames and needs {}", rules().name, found.size(), set, least);
    };
    const std::size_t length = frames.justCookAnimation.size();
    // Together with the next check this forces both sets to one length of at least 1, which
    // timePerFrame and the modulo in startJustCookAnimation divide by. With 12 raw and 10
    // just-cooked frames this check throws; with 10 and 12 the next one does.
    require("just-cooked", frames.justCookAnimation, std::max<std::size_t>(1, frames.rawToCookAnimation.size()));
    require("raw-to-cooked", frames.rawToCookAnimation, length);
    require("floating", frames.floatingAnimation, length);
    // Flatbread reads index 9 of this set, so it needs 10 frames even where the other sets are
    // shorter.
    require("cooked-to-burnt", frames.cookToBurnAnimation,
            isFlatbread() ? std::max(length, burntBreadFrame + 1) : length);
}

void FrameStove::beginWithItem() {
    // The stove is used again and again, and the last item may have left this true, which would
    // keep showCooked from cutting the golden frames short.
    isFloating = false;
    restart(animationCoroutine, turnGolden());
    startCooking();
}

/// Food that is done before its frames are skips the rest of them.
void FrameStove::showCooked() {
    // If the food floats already, a restart would throw the loop back to its first frame.
    if (!isFloating) restart(animationCoroutine, startJustCookAnimation());
}

void FrameStove::showBurnt() {
    restart(animationCoroutine, turnBlack());
}

Routine FrameStove::turnGolden() {
    // Both sets have the same length, so each takes framesTime: with 2 seconds and 10 frames, a
    // frame lasts 0.2 seconds and floating begins after 4.
    const float frameTime = timePerFrame(rules().framesTime, frames.rawToCookAnimation);
    const std::array sets{&frames.rawToCookAnimation, &frames.justCookAnimation};
    for (const Frames* set : sets) {
        for (Sprite frame : *set) {
            // Flatbread goes through the same waits but holds one still picture.
            show(isFlatbread() ? frames.cookToBurnAnimation.front() : frame);
            co_await seconds(frameTime);
        }
    }
    co_await startJustCookAnimation();
}

Routine FrameStove::startJustCookAnimation() {
    isFloating = true;
    // Runs until animationCoroutine is restarted or stopped. The index wraps at the length of the
    // just-cooked set, which the constructor has checked against the floating one: with 8 frames
    // it goes from 0 to 7 and back to 0.
    for (std::size_t counter = 0;; ++counter) {
        show(frames.floatingAnimation[counter % frames.justCookAnimation.size()]);
        co_await seconds(floatingFrameTime);
    }
}

Routine FrameStove::turnBlack() {
    const Frames& charring = frames.cookToBurnAnimation;
    if (isFlatbread()) {
        show(charring.front());
        co_await seconds(rules().framesTime);
        show(charring[burntBreadFrame]);
        co_return;
    }
    // The first frame is a flash of the burnt picture, to catch the eye.
    show(itemOnStove->imagesTransforamtion.burnt);
    // The flash takes the place of frame 0, so 10 frames make 9 waits; with a framesTime of 1
    // second the last one appears after 0.9.
    for (std::size_t counter = 1; counter < charring.size(); ++counter) {
        co_await seconds(timePerFrame(rules().framesTime, charring));
        show(charring[counter]);
    }
}

void FrameStove::show(Sprite frame) {
    itemOnStove->node().image().sprite = frame;
}

DosaStove::DosaStove(Frames spreading) : Stove(Food::Dosa), rawAnimation(std::move(spreading)) {
    if (rawAnimation.empty()) throw Error("{} has no spreading frames", rules().name);
}

void DosaStove::beginWithItem() {
    restart(animationCoroutine, startAnimationOfDosa());
}

Routine DosaStove::startAnimationOfDosa() {
    // The wait drops to zero for instant cooking, or the spreading would still hold the food up
    // for 1.5 seconds.
    const float frameTime = isInstantCook ? 0 : timePerFrame(spreadingTime, rawAnimation);
    for (Sprite frame : rawAnimation) {
        itemOnStove->node().image().sprite = frame;
        co_await seconds(frameTime);
    }
    // Spreading comes on top of the cooking time, since the gauge and the fade start here.
    startCooking();
}

} // namespace saltmarrow
