// What the counters' builders share: places given as they are in the drawings, from the top left, and simple decor.
#pragma once

#include "engine/scene/Node.h"

namespace saltmarrow::layout {

/// On the shelf below the worktop.
constexpr Vec2 onShelf(float x) {
    return fromTopLeft(x, 1000);
}

/// Three stations one behind another on the worktop, the furthest first.
inline std::vector<Vec2> column(float x) {
    return {fromTopLeft(x, 608), fromTopLeft(x, 712), fromTopLeft(x, 816)};
}

/// Hangs a picture from its origin and keeps it swaying, `seconds` each way.
void addSwinging(Node& parent, std::string_view art, Vec2 at, float degrees, float seconds);

} // namespace saltmarrow::layout
