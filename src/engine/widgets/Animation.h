// Animations that a builder attaches to a node and that game code only starts and stops.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

namespace saltmarrow {

/// A motion, written as the steps of a tween: `[](Tween& t) { t.scale(1.2F, 0.1F).scale(1, 0.1F); }`.
using Clip = std::function<void(Tween&)>;

/// Plays one clip on its node. Stopping it puts back the scale, rotation and opacity that it began from.
class Animation : public Component {
public:
    explicit Animation(Clip motion = {}, bool automatic = false) : clip(std::move(motion)), playOnEnable(automatic) {}

    Clip clip;
    bool playOnEnable;
    /// Set it for a clip that moves its node, so that stopping puts the position back too.
    bool restoresPosition = false;

    /// From the beginning.
    void play();
    void stop();
    bool isPlaying() const { return playing.isRunning(); }

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    Tween playing;
    Vec2 restPosition, restScale;
    float restRotation = 0, restOpacity = 1;
};

/// Plays the clip of its current state while it is enabled.
class Animator : public Animation {
public:
    std::map<int, Clip> states;

    void setState(int next);
    int state() const { return current; }

    void onEnable() override { playState(); }

private:
    void playState();
    int current = 0;
};

/// Shows a run of sprites, one after another, in its node's image.
class FrameAnimation : public Component {
public:
    explicit FrameAnimation(std::vector<Sprite> run = {}, float rate = 12)
        : frames(std::move(run)), framesPerSecond(rate) {}

    std::vector<Sprite> frames;
    float framesPerSecond;
    bool loop = true;
    bool playOnEnable = true;

    void play() { restart(playing, showFrames()); }
    void stop() { playing.stop(); }
    bool isPlaying() const { return playing.isRunning(); }

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    Routine showFrames();
    Handle playing;
};

} // namespace saltmarrow
