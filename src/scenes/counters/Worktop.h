// Where things stand on a counter: three rows on the worktop, and the shelf in front of it.
#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace saltmarrow {

inline constexpr float shelfY = -462;
/// The glasses and portions in front of a machine.
inline constexpr float placesY = -282;

/// Back to front.
inline std::vector<Vec2> columnOfThree(float x) {
    return {{x, -60}, {x, -166}, {x, -272}};
}

} // namespace saltmarrow
