// Showing a reward arrive: icons that fly to a counter. It grants nothing.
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

} // namespace saltmarrow
