// Small components that keep a room alive and take no part in play. Each acts once, when it starts.
#pragma once

#include "engine/scene/Node.h"

namespace saltmarrow {

/// Flies its node round a closed path, over and over.
class MoveBees : public Component {
public:
    /// The lap begins and ends where the node stands.
    explicit MoveBees(std::vector<Vec2> lap) : path(std::move(lap)) {}
    std::vector<Vec2> path;
    void onStart() override;
};
/// The golden bee differs only in its picture and its path.
using MoveBeeGolden = MoveBees;

/// After a while, moves an object once along a curve.
class PathGeneratorBazier : public Component {
public:
    Link<Node> movingObject;
    std::vector<Vec2> waypoints;
    float speed = 1; ///< The seconds that the move takes.
    void onStart() override;

private:
    void StartMoving();
};

/// Lets go of copies of two hidden balloons, each at its own steady rate.
class FlyingBloons : public Component {
public:
    Link<Node> baloon1, baloon2;
    void onStart() override;

private:
    void InstantiateBlaoons() { release(*baloon1); }
    void InstantiateBlaoons2() { release(*baloon2); }
    void release(const Node& balloon);
};

/// The flight of one balloon: up through `sky` at a place of its own, after which it removes itself.
class Balloon : public Component {
public:
    Balloon(Rect skyToCross, float secondsToRise) : sky(skyToCross), riseSeconds(secondsToRise) {}
    Rect sky;
    float riseSeconds;
    void onStart() override;
};

/// Turns its node to face the other way.
class FlipCharacter : public Component {
public:
    void onStart() override;
};

/// Shows a smoke effect only on levels beyond the buffets.
class CheckForFries : public Component {
public:
    Link<Node> smok;
    void onStart() override;
};

} // namespace saltmarrow
