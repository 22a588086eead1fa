/*
 * Computes every particle afresh on each draw, from the time since play() and from random numbers
 * whose seed can be worked out again. No particle is stored, so startedAt is the only state that
 * changes as the effect runs. bounds() uses the same motion formula at its extremes to enclose
 * what draw() can show.
 */
#include "engine/widgets/Particles.h"

#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace saltmarrow {
namespace {

/// How far a speed of 1 has carried a particle after `age` seconds.
float carried(const ParticleStyle& style, float age) {
    // The integral of a speed that decays exponentially: it nears 1 / drag and never passes it.
    // Drag 2 gives 0.43 after one second, where no drag gives 1.
    return style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
}

float visibility(const ParticleStyle& style, float life) {
    // With a fadeIn of 0.1, a life of 0.05 is half visible; with a fadeOut of 0.4, a life of 0.9
    // shows a quarter.
    const float appearing = style.fadeIn > 0 ? life / style.fadeIn : 1;
    const float vanishing = style.fadeOut > 0 ? (1 - life) / style.fadeOut : 1;
    return std::min({appearing, vanishing, 1.F});
}

} // namespace

void Particles::play() {
    startedAt = gameClock().gameSeconds();
}

Rect Particles::bounds() const {
    float largest = 0;
    for (const Sprite& sprite : style.sprites) largest = std::max(largest, sprite.size().length());
    const float reach = style.speed.high * carried(style, style.lifetime) +
                        style.gravity.length() * style.lifetime * style.lifetime / 2;
    return Rect::centred(style.area).grownBy(reach + largest * style.size.high * std::max(style.growth, 1.F));
}

void Particles::draw(Painter& painter, const Transform& toCanvas, float opacity) const {
    if (style.sprites.empty()) return;
    const double time = gameClock().gameSeconds() - startedAt;
    // Effects that differ in start time or x roll differently, while one that changes neither
    // keeps its seed from frame to frame.
    const auto place = static_cast<std::int64_t>(toMicroseconds(startedAt) + std::llround(node().position.x * 7919));
    for (int index = 0; index < style.count; ++index) {
        // A stream spreads its starts over one lifetime: of 12 particles living 1 second, number 3
        // starts at 0.25. At time 2.6 it is 2.35 seconds in, so in round 2 at age 0.35. A negative
        // round has not begun yet.
        const double sinceFirst = style.burst ? time : time - double{style.lifetime} * index / style.count;
        const auto round = static_cast<std::int64_t>(std::floor(sinceFirst / style.lifetime));
        if (round < 0 || (style.burst && round > 0)) continue;

        // Each round of each particle has its own seed, so a reborn particle rolls anew. The rolls
        // below must keep their order, since it decides which number each property gets.
        Random dice(Random(static_cast<std::uint64_t>(place + round * style.count + index)).next());
        const auto roll = [&dice](Spread spread) { return dice.between(spread.low, spread.high); };
        const auto age = static_cast<float>(sinceFirst - static_cast<double>(round) * style.lifetime);
        const float life = age / style.lifetime;

        const Vec2 start = style.area * Vec2{roll({-0.5F, 0.5F}), roll({-0.5F, 0.5F})};
        const float heading = radians(roll(style.direction));
        const float distance = roll(style.speed) * carried(style, age);
        const Vec2 at = start + Vec2{std::cos(heading), std::sin(heading)} * distance + style.gravity * (age * age / 2);
        const float size = roll(style.size) * mix(1.F, style.growth, life);
        const float turn = roll(style.spin) * age;
        const Colour tint = colour * (style.tints.empty() ? Colour{} : dice.pick(style.tints));
        painter.sprite(dice.pick(style.sprites), toCanvas * Transform::of(at, {size, size}, turn),
                       tint.withAlpha(tint.a * opacity * visibility(style, life)));
    }
}

} // namespace saltmarrow
