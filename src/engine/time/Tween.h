// Tweens: chains of timed changes to one node, started with Component::tween.
//
//     tween(gauge).scale(2.7F, 0.2F).scale(2.5F, 0.2F, Ease::OutBack).call([this] { startCooking(); });
//
// Each step begins, from the values of that moment, when the one before it ends; for changes side by side start two
// tweens. A step of 0 s completes at once. A tween goes on while its node is hidden and ends silently with it.
#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Link.h"
#include "engine/time/Ease.h"

#include <functional>
#include <memory>

namespace saltmarrow {

class Node;
class TweenTask;

enum class Loop { None, Restart, PingPong };

/// What a tween changes, for killing some of a node's tweens and not others. Paint is colour, opacity and fill.
enum class Channel { Transform = 1, Paint = 2, All = 3 };

/// A handle: it may be dropped, or kept to pause or kill the tween. An empty or ended one does nothing.
class Tween {
public:
    static constexpr Ease usualEase = Ease::OutQuad;

    Tween() = default;
    /// Calls are skipped once `owner` is gone. A tween in real time runs while the game is paused.
    Tween(Node& target, const Linkable& owner, bool realTime = false);
    /// A copied component does not share its original's tweens, but a chain can be kept: `held = tween().move(...)`.
    Tween(const Tween&) {}
    Tween(Tween&&) = default;
    Tween& operator=(Tween&&) = default;
    Tween& operator=(const Tween&) = default;

    /// To a position in the parent's space.
    Tween& move(Vec2 to, float seconds, Ease ease = usualEase);
    Tween& moveX(float to, float seconds, Ease ease = usualEase);
    Tween& moveY(float to, float seconds, Ease ease = usualEase);
    Tween& moveBy(Vec2 offset, float seconds, Ease ease = usualEase);
    /// To a position on the canvas.
    Tween& moveWorld(Vec2 to, float seconds, Ease ease = usualEase);
    /// Along a smooth curve through points in the parent's space, at an even pace.
    Tween& path(std::vector<Vec2> points, float seconds, Ease ease = usualEase);
    Tween& scale(Vec2 to, float seconds, Ease ease = usualEase);
    Tween& scale(float to, float seconds, Ease ease = usualEase) { return scale({to, to}, seconds, ease); }
    Tween& rotate(float degrees, float seconds, Ease ease = usualEase);
    Tween& rotateBy(float degrees, float seconds, Ease ease = usualEase);
    /// Jitters by up to `amount` pixels, dying away, and ends where it began. The ease paces the whole jitter.
    Tween& shake(Vec2 amount, float seconds, Ease ease = Ease::Linear);
    /// Springs out by `amount` pixels and settles where it began.
    Tween& punch(Vec2 amount, float seconds, Ease ease = Ease::Linear);
    Tween& punchScale(float amount, float seconds, Ease ease = Ease::Linear);
    /// The alpha of the node's own picture or text.
    Tween& fade(float alpha, float seconds, Ease ease = usualEase);
    /// The opacity of the node with everything below it.
    Tween& opacity(float to, float seconds, Ease ease = usualEase);
    Tween& colour(Colour to, float seconds, Ease ease = usualEase);
    Tween& fill(float to, float seconds, Ease ease = Ease::Linear);
    /// Any other number.
    Tween& value(float from, float to, float seconds, std::function<void(float)> set, Ease ease = usualEase);
    Tween& wait(float seconds);
    Tween& call(std::function<void()> callback);
    /// Hides or destroys the node at this point of the chain.
    Tween& hide();
    Tween& destroy();

    /// Plays the chain so far `times` times in all, or for ever; each way of a ping-pong counts as one.
    Tween& loop(Loop kind = Loop::Restart, int times = -1);

    bool isRunning() const;
    void pause();
    void resume();
    /// Ends it where it is, or with `complete` at its end, making the calls that were left.
    void kill(bool complete = false);

private:
    std::shared_ptr<TweenTask> task;
};

void killTweens(const Node& target, Channel channel = Channel::All, bool complete = false);
void pauseTweens(const Node& target);
void resumeTweens(const Node& target);
bool isTweening(const Node& target);
/// Ends every tween that runs in game time.
void killAllTweens();

} // namespace saltmarrow
