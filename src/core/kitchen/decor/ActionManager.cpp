/*
 * Gives a node one looping decoration, chosen by actionType when it starts. Most kinds are a
 * single endless tween, but the two blinks schedule themselves anew after each change, because a
 * tween with a fixed loop could not vary its pauses. The static calls pause, resume or stop the
 * tweens of a whole tree.
 */
#include "core/kitchen/decor/ActionManager.h"

#include "engine/Engine.h"

namespace saltmarrow {
namespace {

constexpr float eyeClosedSeconds = 0.1F;
constexpr int shortestStare = 2, longestStare = 3;
constexpr float blinkSeconds = 0.2F;
constexpr float fullTurn = 360;
constexpr Vec2 shakeReach = Vec2{2, 2} * worldUnit;
constexpr Vec2 punchReach = Vec2{0.25F, 0.25F} * worldUnit;

// Visits the root itself first, then everything below it, whether shown or not.
void forWholeTree(const Node& root, void (*act)(const Node&)) {
    act(root);
    for (const Node* child : root.children()) forWholeTree(*child, act);
}

} // namespace

void ActionManager::onStart() {
    using enum TweenActionType;
    switch (actionType) {
    case SCALE: return tweenScaleAction();
    case ROTATE: return tweenRotateAction();
    case BLINKEYE: return tweenBlinkEyeAction(eyeClosedSeconds);
    case ROTATE360: return tweenRotate360Action();
    case ROTATE360FLIPY: return tweenRotate360FlipYAction();
    case SHAKE: return tweenShakeAction();
    case PUNCH: return tweenPunchAction();
    case BLINK: return tweenBlinkAction(blinkSeconds);
    }
}

void ActionManager::tweenScaleAction() {
    tween().scale(1.1F, 0.5F, Ease::InBounce).loop(Loop::PingPong);
}

void ActionManager::tweenRotateAction() {
    // A quarter turn, 90 degrees, and back again.
    tween().rotateBy(-fullTurn / 4, 1.2F, Ease::InOutQuad).loop(Loop::PingPong);
}

void ActionManager::tweenRotate360Action() {
    // A full turn ends where it began, so the loop restarts without a visible jump.
    tween().rotateBy(-fullTurn, 7, Ease::Linear).loop();
}

// A flat picture that turns about its upright axis only changes its width.
void ActionManager::tweenRotate360FlipYAction() {
    // The width is captured once, before it changes. At 90 degrees it is 0, at 180 it is negative
    // and the picture is mirrored, and at 360 it is whole again.
    const auto turnTo = [this, width = node().scale.x](float degrees) {
        node().scale.x = width * std::cos(radians(degrees));
    };
    tween().value(0, -fullTurn, 0.8F, turnTo, Ease::Linear).loop();
}

void ActionManager::tweenShakeAction() {
    tween().shake(shakeReach, 1, Ease::InCubic).loop(Loop::PingPong);
}

void ActionManager::tweenPunchAction() {
    tween().punch(punchReach, 1, Ease::InOutQuad).loop();
}

void ActionManager::tweenBlinkEyeAction(float time) {
    tween().wait(time).call([this] { BlinkEye(); });
}

void ActionManager::tweenBlinkAction(float time) {
    tween().wait(time).call([this] { Blink(); });
}

void ActionManager::BlinkEye() {
    const bool closed = toggleScale();
    // The node acts as the eyelid: it appears for 0.1 seconds and then stays away for 2 or 3.
    tweenBlinkEyeAction(closed ? eyeClosedSeconds : static_cast<float>(rng().range(shortestStare, longestStare + 1)));
}

void ActionManager::Blink() {
    toggleScale();
    tweenBlinkAction(blinkSeconds);
}

bool ActionManager::toggleScale() {
    // Comparing with exactly 0 works because setScale below writes just 0 or 1. A node that began
    // at another size, such as 0.8, comes back at 1.
    const bool appears = node().scale.x == 0;
    node().setScale(appears ? 1 : 0);
    return appears;
}

// Reaches all tweens on these nodes, including those that were not started here.
void ActionManager::PauseAllInScene(const Node& root) {
    forWholeTree(root, pauseTweens);
}

void ActionManager::ResumeAllInScene(const Node& root) {
    forWholeTree(root, resumeTweens);
}

void ActionManager::StopAllInScene(const Node& root) {
    forWholeTree(root, [](const Node& each) { killTweens(each); });
}

} // namespace saltmarrow
