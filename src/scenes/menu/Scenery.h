// The painted part of the map: sky, sea, the four lands and what stands on them.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

/// The centre of a stretch of the map, counted from 0, in the scrolling content.
constexpr Vec2 stretchCentre(int stretch) {
    return {canvasSize.x * static_cast<float>(stretch), 0};
}

/// Returns the view that scrolls it; whatever is added to its content stands in front of the scenery.
ScrollView& addScenery(Node& parent);

} // namespace saltmarrow
