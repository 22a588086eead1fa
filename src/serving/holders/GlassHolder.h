// A stand that a jug-filled glass can be moved to. No counter has one.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Glass;

class GlassHolder : public Component {
public:
    /// On the canvas: a glass flies here first, and then on to the stand within `timeToReach`.
    Vec2 movePosition;
    float timeToReach = 0;
    int unlockedNumber = 0;
    bool isFree = true;
    bool isLocked = false;

    void upgradeItem();
    void placeGlassOnPosition(Glass& glass);
};

} // namespace saltmarrow
