// Showing a reward arrive: icons that fly to a counter, and a number that counts up. Neither grants anything.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

struct Flight {
    Sprite icon;
    /// On the canvas.
    Vec2 from;
    /// Throbs as each icon lands on it.
    Link<Node> counter;
    int count = 6;
    float seconds = 0.75F;
    float delay = 0;
    /// Once, when the last icon has landed.
    std::function<void()> landed;
};

/// The icons scatter, then swoop to the counter one after another, over everything else in the scene.
void flyToCounter(Component& owner, Flight flight);

/// Runs the label from one number to another; `onStep` is for the ticking sound.
Routine countUp(Link<Label> label, int from, int to, float overSeconds = 1, std::function<void()> onStep = {});

} // namespace saltmarrow
