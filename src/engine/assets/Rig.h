// Cut-out rigs and their animations, as assets/data/rigs.json describes them.
#pragma once

#include "engine/assets/Sprite.h"

#include <map>

namespace saltmarrow {

/// What an animation does to one bone. Each list is evenly spread over the animation and joins up with its own start.
struct BoneMotion {
    std::vector<float> x, y, turn, width, height;
    /// The bone's picture for each equal share of the animation.
    std::vector<Sprite> sprites;
};

struct RigAnimation {
    std::string name;
    float length = 1;
    /// One for each bone.
    std::vector<BoneMotion> motions;
};

struct Rig {
    struct Bone {
        int parent = -1;
        Vec2 at;
        bool mirrored = false;
        Sprite sprite;
    };

    /// In drawing order.
    std::vector<Bone> bones;
    std::map<std::string, RigAnimation, std::less<>> animations;
    Rect bounds;

    /// An Error when there is no such rig, or the file is malformed.
    static const Rig& named(std::string_view name);
};

} // namespace saltmarrow
