// A small convex polygon with texture coordinates. Fills and clipping both cut these, so neither breaks a batch.
#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace saltmarrow {

struct Polygon {
    struct Corner {
        Vec2 at, uv;
    };

    /// A rectangle, cut twice by a fill and four times by a clip.
    std::array<Corner, 10> corners;
    int count = 0;

    Polygon() = default;
    Polygon(const Rect& area, const Rect& uv)
        : corners{{{area.min, uv.min},
                   {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                   {area.max, uv.max},
                   {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}},
          count(4) {}

    /// What lies on the side of a line through `point` that `inward` points to.
    Polygon cut(Vec2 point, Vec2 inward) const {
        const auto depth = [&](const Corner& c) {
            return (c.at.x - point.x) * inward.x + (c.at.y - point.y) * inward.y;
        };
        Polygon rest;
        const auto keep = [&rest](const Corner& c) {
            if (rest.count < std::ssize(rest.corners)) rest.corners[rest.count++] = c;
        };
        for (int i = 0; i < count; ++i) {
            const Corner &a = corners[i], &b = corners[(i + 1) % count];
            const float depthA = depth(a), depthB = depth(b);
            if (depthA >= 0) keep(a);
            if (depthA * depthB >= 0) continue;
            const float t = depthA / (depthA - depthB);
            keep({mix(a.at, b.at, t), mix(a.uv, b.uv, t)});
        }
        return rest;
    }
};

} // namespace saltmarrow
