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

void forWholeTree(const Node& root, void (*act)(const Node&)) {
    act(root);
    for (const Node* child : root.children()) forWholeTree(*child, act);
}

} // namespace

void ActionManager::onStart() {
    using enum TweenActionType;
    switch (actionType) {
    case SCALE: tween().scale(1.1F, 0.5F, Ease::InBounce).loop(Loop::PingPong); break;
    case ROTATE: tween().rotateBy(-fullTurn / 4, 1.2F, Ease::InOutQuad).loop(Loop::PingPong); break;
    case BLINKEYE: rearm(eyeClosedSeconds, &ActionManager::BlinkEye); break;
    case ROTATE360: tween().rotateBy(-fullTurn, 7, Ease::Linear).loop(); break;
    case ROTATE360FLIPY: {
        // A flat picture that turns about its upright axis only changes its width.
        const auto turnTo = [this, width = node().scale.x](float degrees) {
            node().scale.x = width * std::cos(radians(degrees));
        };
        tween().value(0, -fullTurn, 0.8F, turnTo, Ease::Linear).loop();
        break;
    }
    case SHAKE: tween().shake(shakeReach, 1).loop(Loop::PingPong); break;
    case PUNCH: tween().punch(punchReach, 1).loop(); break;
    case BLINK: rearm(blinkSeconds, &ActionManager::Blink); break;
    }
}

void ActionManager::BlinkEye() {
    const bool closed = toggleScale();
    rearm(closed ? eyeClosedSeconds : static_cast<float>(rng().range(shortestStare, longestStare + 1)),
          &ActionManager::BlinkEye);
}

void ActionManager::Blink() {
    toggleScale();
    rearm(blinkSeconds, &ActionManager::Blink);
}

bool ActionManager::toggleScale() {
    const bool appears = node().scale.x == 0;
    node().setScale(appears ? 1 : 0);
    return appears;
}

void ActionManager::rearm(float delay, void (ActionManager::*next)()) {
    tween().wait(delay).call([this, next] { (this->*next)(); });
}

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
