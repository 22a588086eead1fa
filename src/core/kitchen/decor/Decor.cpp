/*
 * Starts each decoration's motion from onStart and then leaves it to tweens and timers. Balloons
 * are let go far off the canvas by two endless loops, while the flight itself belongs to Balloon,
 * which ends by destroying its node.
 */
#include "core/kitchen/decor/Decor.h"

#include "core/data/ItemsEconomy.h"
#include "engine/Engine.h"

namespace saltmarrow {
namespace {

constexpr float lapSeconds = 10;
constexpr float secondsBeforeMoving = 7;
constexpr float firstBalloonInterval = 2, secondBalloonInterval = 3;
/// Far off the canvas, so that no balloon is seen to appear.
constexpr Vec2 balloonRelease = Vec2{-450, -221} * worldUnit;
constexpr float balloonApproachSeconds = 0.5F;
constexpr float balloonSway = 30;
constexpr int lastLevelWithoutSmoke = 124;

} // namespace

void MoveBees::onStart() {
    std::vector<Vec2> lap = path;
    // The node's own place closes the path, so each new lap starts where the last one ended,
    // without a jump.
    lap.push_back(node().position);
    tween().path(std::move(lap), lapSeconds, Ease::InOutQuad).loop();
}

void PathGeneratorBazier::onStart() {
    after(secondsBeforeMoving, [this] { StartMoving(); });
}

void PathGeneratorBazier::StartMoving() {
    tween(movingObject).path(waypoints, speed, Ease::OutQuad);
}

void FlyingBloons::onStart() {
    tween().wait(firstBalloonInterval).call([this] { InstantiateBlaoons(); }).loop();
    tween().wait(secondBalloonInterval).call([this] { InstantiateBlaoons2(); }).loop();
}

void FlyingBloons::release(const Node& balloon) {
    balloon.copy(&node()).show().setWorldPosition(balloonRelease);
}

void Balloon::onStart() {
    const float x = rng().between(sky.min.x, sky.max.x);
    const float sway = rng().between(-balloonSway, balloonSway);
    // With x 100 and sway 20, the balloon crosses the middle of the sky at 120 and leaves it at
    // 80.
    tween()
        .move({x, sky.min.y}, balloonApproachSeconds)
        .path({{x + sway, sky.centre().y}, {x - sway, sky.max.y}}, riseSeconds, Ease::Linear)
        .destroy();
}

void FlipCharacter::onStart() {
    // Taking the absolute value first leaves a node that is already mirrored as it is.
    node().scale.x = -std::abs(node().scale.x);
}

void CheckForFries::onStart() {
    smok->setActive(ItemsEconomy::level().levelNumber > lastLevelWithoutSmoke);
}

} // namespace saltmarrow
