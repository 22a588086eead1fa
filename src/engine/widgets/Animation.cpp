/*
 * Plays a clip as a tween on the node, or shows sprites in turn from a routine. Playing a clip
 * first notes the node's transform and opacity, and stop puts them back only if the clip is still
 * playing. An Animator chooses the clip by its state.
 */
#include "engine/widgets/Animation.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace saltmarrow {

void Animation::play() {
    // Comes first, so that the rest values are not read from the middle of a running clip.
    stop();
    if (!clip) return;
    restPosition = node().position;
    restScale = node().scale;
    restRotation = node().rotation;
    restOpacity = node().opacity;
    playing = tween();
    clip(playing);
}

void Animation::stop() {
    if (!isPlaying()) return;
    playing.kill();
    if (restoresPosition) node().position = restPosition;
    node().scale = restScale;
    node().rotation = restRotation;
    node().opacity = restOpacity;
}

void Animation::onEnable() {
    if (playOnEnable) play();
}

void Animator::setState(int next) {
    if (std::exchange(current, next) != next && isLive()) playState();
}

void Animator::playState() {
    const auto found = states.find(current);
    clip = found == states.end() ? Clip() : found->second;
    play();
}

void FrameAnimation::onEnable() {
    if (playOnEnable) play();
}

Routine FrameAnimation::showFrames() {
    for (std::size_t frame = 0; frame < frames.size();) {
        node().image().sprite = frames[frame];
        co_await seconds(1.0 / framesPerSecond);
        // Without `loop` the routine ends after the last frame's wait, and that sprite stays.
        if (++frame >= frames.size() && loop) frame = 0;
    }
}

} // namespace saltmarrow
