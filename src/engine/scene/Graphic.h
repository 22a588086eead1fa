// What a node shows: a picture, a text, particles or a rig. A node has at most one.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Painter;

class Graphic : public Component {
public:
    Colour colour;

    /// Where it draws, in the node's space.
    virtual Rect bounds() const = 0;
    virtual void draw(Painter& painter, const Transform& toCanvas, float opacity) const = 0;
};

} // namespace saltmarrow
