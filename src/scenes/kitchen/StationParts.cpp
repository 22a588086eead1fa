/*
 * Makes the small fittings that several kitchen builders put on their nodes. Smoke and sparkles
 * are described as a ParticleStyle and handed to addEffect, which puts the particles on a hidden
 * node of their own. Gauges start hidden too, while a padlock is visible at once, so its parent
 * decides when it is seen.
 */
#include "scenes/kitchen/StationParts.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "stations/Gauge.h"

namespace saltmarrow {

namespace {

Node& addEffect(Node& parent, const char* name, Vec2 at, ParticleStyle style) {
    Node& effect = parent.addChild(name, at).hide();
    // The node is hidden before the particles are added, so the effect starts out of sight.
    effect.add<Particles>(std::move(style));
    return effect;
}

} // namespace

Gauge& addGauge(Node& parent, Vec2 at) {
    Node& face = parent.addImage("kitchen/gauge-cooking", at, "Gauge").hide();
    // The fill is a separate picture over the face, so it can sweep round clockwise while the face
    // stays whole.
    face.addImage("kitchen/gauge-cooking-fill").image().fillFrom = Image::Fill::Clockwise;
    auto& gauge = face.add<Gauge>();
    // Both lists run in the same order, cooking at 0 and burning at 1, and have to stay in step so
    // that a face gets its own fill.
    gauge.counterImages = {"kitchen/gauge-cooking", "kitchen/gauge-burning"};
    gauge.counterChildImages = {"kitchen/gauge-cooking-fill", "kitchen/gauge-burning-fill"};
    return gauge;
}

Node& addSmoke(Node& parent, SmokeKind kind, Vec2 at) {
    // Steam and smoke move alike; the kind changes just the sprite, its opacity and the node's
    // name.
    const bool burnt = kind == SmokeKind::Burnt;
    ParticleStyle puffs;
    puffs.sprites = {burnt ? "kitchen/smoke" : "kitchen/steam"};
    puffs.tints = {palette::white.withAlpha(burnt ? 0.85F : 0.7F)};
    puffs.count = 6;
    puffs.lifetime = 1.3F;
    puffs.area = {64, 12};
    puffs.direction = {80, 100};
    // Over a lifetime of 1.3 these speeds carry a puff about 39 to 57 units.
    puffs.speed = {30, 44}; // gone before it reaches the stove behind
    puffs.size = {0.45F, 0.7F};
    puffs.growth = 1.5F;
    puffs.fadeIn = 0.2F;
    puffs.fadeOut = 0.6F;
    return addEffect(parent, burnt ? "Smoke" : "Steam", at, std::move(puffs));
}

Node& addUnlockSparkle(Node& parent, Vec2 at) {
    ParticleStyle stars;
    stars.sprites = {"kitchen/sparkle"};
    stars.count = 14;
    stars.burst = true;
    stars.lifetime = 1.1F;
    stars.area = {70, 50};
    stars.speed = {120, 280};
    stars.drag = 2.5F;
    stars.spin = {-120, 120};
    stars.size = {0.6F, 1.2F};
    stars.growth = 0.3F;
    return addEffect(parent, "Sparkle", at, std::move(stars));
}

Node& addLock(Node& parent, Vec2 at) {
    return parent.addImage("kitchen/lock", at, "Lock");
}

} // namespace saltmarrow
