// The layout of the map and the stars its levels need, as assets/data/Map.json has them.
#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace saltmarrow {

/// The map is a row of stretches, each a canvas wide with ten levels. Positions are around a stretch's centre.
struct MapPlan {
    struct Prop {
        std::string name;
        Vec2 at;
    };
    struct Land {
        /// On the world's first stretch.
        Vec2 restaurant;
        /// Along the road of a stretch that is not mirrored.
        std::vector<Vec2> stones;
        /// The scenery of each stretch, from the back.
        std::vector<std::vector<Prop>> stretches;
    };

    std::vector<Land> worlds;
    std::map<int, int> starsNeededFromLevel;
    std::map<int, std::string> badges;

    /// Read on first use.
    static const MapPlan& shipped();
    int starsNeededBy(int level) const;
};

} // namespace saltmarrow
