// A cut-out character: sprites on a tree of bones, moved by named animations. It is posed only when it is drawn.
#pragma once

#include "engine/scene/Graphic.h"

#include <string>
#include <string_view>

namespace saltmarrow {

struct Rig;
struct RigAnimation;

class SkeletonView : public Graphic {
public:
    /// One of the rigs of assets/data/rigs.json, such as "chef".
    explicit SkeletonView(std::string_view rigName, std::string_view animation = "normal");

    /// Keeps moving while the game is paused.
    bool realTime = false;

    /// Plays an animation from its beginning, easing out of the last one. An unknown name changes nothing.
    void ChangeAnimation(std::string_view name, float timeScale = 1, bool loop = true);
    std::string_view animationName() const;

    Rect bounds() const override;
    void draw(Painter& painter, const Transform& toCanvas, float opacity) const override;

private:
    struct Track {
        const RigAnimation* animation = nullptr;
        double startedAt = 0;
        float timeScale = 1;
        bool loop = true;

        /// How far through the animation it is now, from 0 to 1.
        float phase() const;
    };

    const Rig* rig;
    Track current, previous;
};

} // namespace saltmarrow
