/*
 * Poses a rig from the clock whenever it is drawn, with nothing updated in between.
 * ChangeAnimation() records the new track and keeps the one before it; draw() finds the phase of
 * both, blends their values bone by bone and places each sprite through its chain of parents.
 */
#include "engine/widgets/SkeletonView.h"

#include "engine/assets/Rig.h"
#include "engine/draw/Painter.h"
#include "engine/time/Clock.h"
#include "engine/time/Ease.h"

namespace saltmarrow {
namespace {

constexpr double blendSeconds = 0.2;

/// The value of a track at `phase`, from 0 to 1, easing from key to key.
float valueAt(const std::vector<float>& keys, float phase, float rest) {
    if (keys.empty()) return rest;
    // Keys are evenly spaced and the last eases back into the first. With 4 keys, phase 0.3 gives
    // 1.2, a fifth of the way from key 1 to key 2 before easing. Phase 1 wraps round to key 0.
    const float place = phase * static_cast<float>(keys.size());
    const auto key = static_cast<std::size_t>(place);
    return mix(keys[key % keys.size()], keys[(key + 1) % keys.size()],
               applyEase(Ease::InOutSine, place - std::floor(place)));
}

} // namespace

SkeletonView::SkeletonView(std::string_view rigName, std::string_view animation) : rig(&Rig::named(rigName)) {
    ChangeAnimation(animation);
}

float SkeletonView::Track::phase() const {
    const double rounds = (gameClock().gameSeconds() - startedAt) * timeScale / animation->length;
    // After 3 seconds of a 2 second animation, a loop is at 0.5 and a single run stays at 1.
    return static_cast<float>(loop ? rounds - std::floor(rounds) : std::min(rounds, 1.0));
}

void SkeletonView::ChangeAnimation(std::string_view name, float timeScale, bool loop) {
    const auto found = rig->animations.find(name);
    if (found == rig->animations.end()) return;
    const double now = gameClock().timeline(realTime).seconds();
    // A second change at the same moment therefore replaces current alone, and the blend still
    // starts from the pose that was seen.
    if (now > current.startedAt) previous = current; // a pose that never showed is not eased out of
    current = {&found->second, now, timeScale, loop};
}

std::string_view SkeletonView::animationName() const {
    return current.animation ? std::string_view(current.animation->name) : std::string_view();
}

Rect SkeletonView::bounds() const {
    return rig->bounds;
}

void SkeletonView::draw(Painter& painter, const Transform& toCanvas, float opacity) const {
    if (!current.animation) return;
    // Tracks read game time, so those that began on the real clock are moved onto it.
    Track playing = current, last = previous.animation ? previous : current;
    // If a track began at 50 on a real clock now at 53, and game time is 40, the lead is 13. The
    // start moves to 37, and 3 seconds have passed on either clock.
    const double now = gameClock().gameSeconds(), lead = gameClock().timeline(realTime).seconds() - now;
    playing.startedAt -= lead;
    last.startedAt -= lead;
    const float phase = playing.phase(), lastPhase = last.phase();
    const float blend = applyEase(Ease::InOutSine, static_cast<float>((now - playing.startedAt) / blendSeconds));

    const auto pose = [&](int index) {
        // The motions share the bones' index. A track without keys gives its rest value: 0 for
        // offset and turn, 1 for width and height.
        const auto value = [&](std::vector<float> BoneMotion::*track, float rest) {
            return mix(valueAt(last.animation->motions[index].*track, lastPhase, rest),
                       valueAt(current.animation->motions[index].*track, phase, rest), blend);
        };
        const Rig::Bone& bone = rig->bones[index];
        return Transform::of(
            bone.at + Vec2{value(&BoneMotion::x, 0), value(&BoneMotion::y, 0)},
            {value(&BoneMotion::width, 1) * (bone.mirrored ? -1.F : 1.F), value(&BoneMotion::height, 1)},
            value(&BoneMotion::turn, 0));
    };

    for (int index = 0; index < std::ssize(rig->bones); ++index) {
        const auto& shown = current.animation->motions[index].sprites;
        // Sprites switch at once with the new animation, as they cannot be blended. The remainder
        // keeps phase 1 within the list.
        const Sprite sprite =
            shown.empty() ? rig->bones[index].sprite
                          : shown[static_cast<std::size_t>(phase * static_cast<float>(shown.size())) % shown.size()];
        if (!sprite) continue;
        Transform placed;
        // Climbs to the root, putting each parent's pose in front, until a negative parent index
        // ends the chain.
        for (int bone = index; bone >= 0; bone = rig->bones[bone].parent) placed = pose(bone) * placed;
        painter.sprite(sprite, toCanvas * placed, colour.withAlpha(colour.a * opacity));
    }
}

} // namespace saltmarrow
