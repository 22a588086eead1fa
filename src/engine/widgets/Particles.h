// Smoke, sparkles and confetti. Every particle's place follows from its number and the time, so an effect costs
// nothing until it is drawn. It plays from the moment its node is shown.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Graphic.h"

namespace saltmarrow {

/// Each particle draws its own value from such a range.
struct Spread {
    float low = 0;
    float high = low;
};

struct ParticleStyle {
    /// Each particle takes one of the sprites and, if there are any, one of the tints.
    std::vector<Sprite> sprites;
    std::vector<Colour> tints;
    int count = 12;
    /// A burst sends all at once and ends; a stream keeps `count` in the air.
    bool burst = false;
    float lifetime = 1;
    /// The size of the box they start in.
    Vec2 area;
    /// Degrees anticlockwise from the right.
    Spread direction{0, 360};
    Spread speed{60, 160};
    Vec2 gravity;
    /// How quickly the first speed dies away, per second.
    float drag = 0;
    /// Degrees a second.
    Spread spin;
    Spread size{1};
    /// The size at the end of its life, as a multiple of the first.
    float growth = 1;
    /// The shares of its life spent appearing and vanishing.
    float fadeIn = 0.1F;
    float fadeOut = 0.4F;
};

class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle look = {}) : style(std::move(look)) {}

    ParticleStyle style;

    /// Begins again.
    void play();

    void onEnable() override { play(); }
    Rect bounds() const override;
    void draw(Painter& painter, const Transform& toCanvas, float opacity) const override;

private:
    double startedAt = 0;
};

} // namespace saltmarrow
