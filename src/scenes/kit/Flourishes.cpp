/*
 * Adds decorative motion: turning rays, particles, pulsing nodes, tapping hands and a passing line
 * of text. The particle effects fill in a ParticleStyle and go through addParticles, while the
 * rays, pulse and hands hang an Animation on a node. showToast differs in making a root node of
 * its own, which its tween destroys at the end.
 */
#include "scenes/kit/Kit.h"

namespace saltmarrow::kit {

namespace {
ParticleStyle confetti() {
    return {.sprites = {"ui/confetti", "ui/confetti", "ui/dot"},
            .tints = {Colour::hex(0xff6f59), Colour::hex(0xffd23f), Colour::hex(0x8ad648), Colour::hex(0x5fb0f2),
                      palette::violet, palette::cream},
            .spin = {-320, 320},
            .size = {0.6F, 1.2F},
            .fadeIn = 0,
            .fadeOut = 0.2F};
}

Node& addParticles(Node& parent, std::string name, Vec2 at, ParticleStyle style) {
    return parent.addChild(std::move(name), at).add<Particles>(std::move(style)).node();
}
} // namespace

Node& addRays(Node& parent, Vec2 at, float diameter) {
    Node& rays = addIcon(parent, "ui/rays", at, diameter, "Rays");
    // One full turn at an even speed, so the loop starts again without a visible jump.
    rays.add<Animation>([](Tween& turn) { turn.rotateBy(-360, 30, Ease::Linear).loop(); }, true);
    return rays;
}

Node& addSparkles(Node& parent, Vec2 at, Vec2 area) {
    return addParticles(parent, "Sparkles", at,
                        {.sprites = {"ui/sparkle"},
                         .count = 9,
                         .lifetime = 1.2F,
                         .area = area,
                         .speed = {4, 18},
                         .spin = {-40, 40},
                         .size = {0.5F, 1.1F},
                         .fadeIn = 0.4F,
                         .fadeOut = 0.5F});
}

Node& addConfettiBurst(Node& parent, Vec2 at, Spread direction) {
    ParticleStyle style = confetti();
    style.count = 60;
    style.burst = true;
    style.lifetime = 2.6F;
    style.direction = direction;
    style.speed = {600, 2100};
    style.gravity = {0, -620};
    style.drag = 1.8F;
    return addParticles(parent, "Confetti", at, std::move(style));
}

Node& addConfettiRain(Node& parent) {
    ParticleStyle style = confetti();
    style.count = 70;
    style.lifetime = 5;
    // A line as wide as the canvas, 20 above its top edge, so the pieces come in from out of
    // sight. The directions centre on 270, straight down. At launch speed a piece covers 850 to
    // 1400 in its 5 seconds.
    style.area = {canvasSize.x, 0};
    style.direction = {255, 285};
    style.speed = {170, 280};
    return addParticles(parent, "ConfettiRain", {0, canvasRect.max.y + 20}, std::move(style));
}

Node& addPulse(Node& node, float size) {
    // The peak is worked out from the scale the node has now, so set that first: a node at 0.8
    // with size 1.1 swells to 0.88.
    const Vec2 peak = node.scale * size;
    node.add<Animation>([peak](Tween& breath) { breath.scale(peak, 0.6F, Ease::InOutSine).loop(Loop::PingPong); },
                        true);
    return node;
}

Node& addPointingHand(Node& parent, Vec2 at) {
    Node& hand = parent.addImage("ui/hand", at, "Hand");
    // These scales are absolute and overwrite the hand's own, so resize or mirror a parent node
    // instead.
    hand.add<Animation>([](Tween& tap) { tap.scale(1.2F, 0.3F).scale(1, 0.3F, Ease::InQuad).loop(); }, true);
    return hand;
}

Node& addHandFromRight(Node& parent, Vec2 at) {
    // Mirrored, so that the thumb is uppermost and the wrist drops away from the words; the picture leans 28 degrees.
    constexpr float size = 0.6F, turn = 118;
    Node& holder = parent.addChild("SideHand", at);
    // Size, mirroring and turn go on the holder, where the tapping tween cannot undo them.
    holder.scale = {-size, size};
    holder.rotation = turn;
    addPointingHand(holder, {});
    return holder;
}

void showToast(std::string text) {
    constexpr float shownAt = 380, hiddenAt = 640, readingSeconds = 3;
    // Must run before the new root is added, as both bear the same name. It keeps two toasts from
    // overlapping.
    if (Node* last = scenes().world().find("Toast")) last->destroy();

    Node& toast = scenes().addRoot("Toast");
    scenes().keepAcrossLoads(toast);
    toast.position = {0, hiddenAt};
    Node& pill = addPanel(toast, "ui/pill-dark", {}, {});
    const Label& line = addValue(toast, "Line", {}, {36, {1300, 100}, palette::cream}, std::move(text));
    // The pill is made before the line, to lie beneath it, but gets its size only once the text is
    // measured: 400 by 40 gives 510 by 88.
    pill.image().size = line.textSize() + Vec2{110, 48};
    // Drops in, waits and leaves in 3.6 seconds of real time.
    line.realTimeTween(toast)
        .moveY(shownAt, 0.35F, Ease::OutBack)
        .wait(readingSeconds)
        .moveY(hiddenAt, 0.25F, Ease::InQuad)
        .destroy();
}

} // namespace saltmarrow::kit
