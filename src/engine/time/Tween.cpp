/*
 * Builds chains of steps on a shared TweenTask. A typical step is a function that, when its turn
 * comes, reads the node's value and returns a setter that mixes from there to the goal. The task
 * keeps that setter, so a repeated pass starts from the same values as the first. If no timed step
 * is under way, a new step begins within the call that adds it. The free functions act on the
 * tweens listed in the game clock.
 */
#include "engine/time/Tween.h"

#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/time/TweenTask.h"
#include "engine/widgets/Image.h"

namespace saltmarrow {
namespace {

using Apply = TweenTask::Apply;
using TaskPtr = std::shared_ptr<TweenTask>;

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

// Does nothing for an empty handle. The channel is added to those of the whole task, so one fade
// in a chain makes killTweens for Paint end its moves as well.
void addStep(const TaskPtr& task, float seconds, Ease ease, Channel channel, std::function<Apply(Node&)> begin) {
    if (task) task->append({std::move(begin), toMicroseconds(seconds), ease}, static_cast<int>(channel));
}

/// A step that takes the property `field(node)` from its value at that moment to `goal(node, value)`.
template <class Field, class Goal>
void addChange(const TaskPtr& task, float seconds, Ease ease, Channel channel, Field field, Goal goal) {
    addStep(task, seconds, ease, channel, [field, goal](Node& node) -> Apply {
        const auto from = field(node);
        // The goal is worked out once, from the starting value, while the field is looked up anew
        // on each call.
        return [field, from, to = goal(node, from)](Node& n, float t) { field(n) = mix(from, to, t); };
    });
}

/// A step that swings `field(node)` around its value, by `offset(progress)` dying away.
template <class Field, class Offset>
void addWobble(const TaskPtr& task, float seconds, Ease ease, Field field, Offset offset) {
    addStep(task, seconds, ease, Channel::Transform, [field, offset](Node& node) -> Apply {
        // The factor 1 - t makes the offset vanish at the end, so the value returns to rest
        // whatever offset(1) is.
        return [field, offset, rest = field(node)](Node& n, float t) { field(n) = rest + offset(t) * (1 - t); };
    });
}

template <class T>
auto exactly(T value) {
    return [value](Node&, const T&) { return value; };
}

template <class T>
auto furtherBy(T offset) {
    // Rotating by 90 from 10 degrees gives 100; a restarted loop goes from 10 to 100 again and
    // does not add up.
    return [offset](Node&, const T& from) { return from + offset; };
}

constexpr auto positionOf = [](Node& node) -> Vec2& { return node.position; };
constexpr auto scaleOf = [](Node& node) -> Vec2& { return node.scale; };
constexpr auto rotationOf = [](Node& node) -> float& { return node.rotation; };
constexpr auto colourOf = [](Node& node) -> Colour& {
    return node.graphic() ? node.graphic()->colour : node.image().colour;
};

float spring(float t) {
    constexpr float swings = 3;
    // Three whole sine waves, so about 0 at both ends. With linear ease, a punch of 12 pixels
    // stands at 12 * 1 * 11/12 = 11 pixels when t is 1/12.
    return std::sin(t * swings * fullTurn);
}

/// Points close together along a Catmull-Rom curve, each with its distance from the start.
std::vector<std::pair<float, Vec2>> traceCurve(const std::vector<Vec2>& points) {
    constexpr int piecesPerSpan = 16;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<std::pair<float, Vec2>> trace{{0, points.front()}};
    for (int span = 0; span < last; ++span) {
        // At either end of the curve the missing neighbour is replaced by the end point itself.
        const Vec2 a = points[std::max(span - 1, 0)], b = points[span];
        const Vec2 c = points[span + 1], d = points[std::min(span + 2, last)];
        // Piece 0 is left out, since it would repeat the last point of the span before: three
        // points give 2 * 16 + 1 = 33 entries.
        for (int piece = 1; piece <= piecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / piecesPerSpan;
            const Vec2 p = b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
            trace.emplace_back(trace.back().first + (p - trace.back().second).length(), p);
        }
    }
    return trace;
}

// Returns a copy, because completing a tween may run calls that start others, which would change
// the clock's list during a walk over it.
std::vector<TaskPtr> tweensOf(const Node& target, Channel channel = Channel::All) {
    std::vector<TaskPtr> found;
    for (const TaskPtr& task : gameClock().tweens)
        if (task->drives(target, channel)) found.push_back(task);
    return found;
}

} // namespace

Tween::Tween(Node& target, const Linkable& owner, bool realTime)
    : task(std::make_shared<TweenTask>(target, owner, realTime)) {}

Tween& Tween::move(Vec2 to, float seconds, Ease ease) {
    addChange(task, seconds, ease, Channel::Transform, positionOf, exactly(to));
    return *this;
}

Tween& Tween::moveX(float to, float seconds, Ease ease) {
    addChange(
        task, seconds, ease, Channel::Transform, [](Node& n) -> float& { return n.position.x; }, exactly(to));
    return *this;
}

Tween& Tween::moveY(float to, float seconds, Ease ease) {
    addChange(
        task, seconds, ease, Channel::Transform, [](Node& n) -> float& { return n.position.y; }, exactly(to));
    return *this;
}

Tween& Tween::moveBy(Vec2 offset, float seconds, Ease ease) {
    addChange(task, seconds, ease, Channel::Transform, positionOf, furtherBy(offset));
    return *this;
}

Tween& Tween::moveWorld(Vec2 to, float seconds, Ease ease) {
    addStep(task, seconds, ease, Channel::Transform, [to](Node& node) -> Apply {
        return [from = node.worldPosition(), to](Node& n, float t) { n.setWorldPosition(mix(from, to, t)); };
    });
    return *this;
}

Tween& Tween::path(std::vector<Vec2> points, float seconds, Ease ease) {
    addStep(task, seconds, ease, Channel::Transform, [points = std::move(points)](Node& node) mutable -> Apply {
        // The curve has to start where the node is at that moment, and traceCurve needs at least
        // one point.
        if (points.empty() || points.front() != node.position) points.insert(points.begin(), node.position);
        return [trace = traceCurve(points)](Node& n, float t) {
            // Eases that overshoot, such as OutBack, are held at the ends of the path.
            const float distance = std::clamp(t, 0.F, 1.F) * trace.back().first;
            // Finds the first entry strictly further than the distance, so the divisor below is
            // above 0 even where points coincide. Between entries at 40 and 44 pixels, a distance
            // of 42 gives (42 - 40) / (44 - 40) = 0.5.
            const auto next = std::ranges::upper_bound(trace, distance, {}, &std::pair<float, Vec2>::first);
            const auto& [passed, from] = *(next - 1);
            n.position =
                next == trace.end() ? from : mix(from, next->second, (distance - passed) / (next->first - passed));
        };
    });
    return *this;
}

Tween& Tween::scale(Vec2 to, float seconds, Ease ease) {
    addChange(task, seconds, ease, Channel::Transform, scaleOf, exactly(to));
    return *this;
}

Tween& Tween::rotate(float degrees, float seconds, Ease ease) {
    addChange(task, seconds, ease, Channel::Transform, rotationOf, exactly(degrees));
    return *this;
}

Tween& Tween::rotateBy(float degrees, float seconds, Ease ease) {
    addChange(task, seconds, ease, Channel::Transform, rotationOf, furtherBy(degrees));
    return *this;
}

Tween& Tween::shake(Vec2 amount, float seconds, Ease ease) {
    // Two unrelated rates look random, and leave the game's dice alone.
    addWobble(task, seconds, ease, positionOf, [amount, seconds](float t) {
        // Multiplying by `seconds` keeps the rates at 11 and 14.3 swings a second for any length
        // under linear ease: half a second holds 5.5 and 7.15.
        return amount * Vec2{std::sin(t * seconds * 11 * fullTurn), std::sin(t * seconds * 14.3F * fullTurn)};
    });
    return *this;
}

Tween& Tween::punch(Vec2 amount, float seconds, Ease ease) {
    addWobble(task, seconds, ease, positionOf, [amount](float t) { return amount * spring(t); });
    return *this;
}

Tween& Tween::punchScale(float amount, float seconds, Ease ease) {
    addWobble(task, seconds, ease, scaleOf, [amount](float t) { return Vec2{amount, amount} * spring(t); });
    return *this;
}

Tween& Tween::fade(float alpha, float seconds, Ease ease) {
    addChange(
        task, seconds, ease, Channel::Paint, [](Node& n) -> float& { return colourOf(n).a; }, exactly(alpha));
    return *this;
}

Tween& Tween::opacity(float to, float seconds, Ease ease) {
    addChange(
        task, seconds, ease, Channel::Paint, [](Node& n) -> float& { return n.opacity; }, exactly(to));
    return *this;
}

Tween& Tween::colour(Colour to, float seconds, Ease ease) {
    addChange(task, seconds, ease, Channel::Paint, colourOf, exactly(to));
    return *this;
}

Tween& Tween::fill(float to, float seconds, Ease ease) {
    addChange(
        task, seconds, ease, Channel::Paint, [](Node& n) -> float& { return n.image().fillAmount; }, exactly(to));
    return *this;
}

Tween& Tween::value(float from, float to, float seconds, std::function<void(float)> set, Ease ease) {
    if (!task) return *this;
    // The owner is checked at each call, since the node may outlive it and `set` may use it.
    const Apply apply = [owner = task->owner, from, to, set = std::move(set)](Node&, float t) {
        if (owner) set(mix(from, to, t));
    };
    // No `begin` is needed, as both ends are given. With channel 0, killTweens for Transform or
    // Paint alone passes over a chain of nothing but such steps, while All still finds it.
    task->append({{}, toMicroseconds(seconds), ease, apply}, 0);
    return *this;
}

Tween& Tween::wait(float seconds) {
    if (task) task->append({.length = toMicroseconds(seconds)}, 0);
    return *this;
}

Tween& Tween::call(std::function<void()> callback) {
    if (!callback) return *this;
    // A step of length 0 is shown once, at progress 1. If no timed step is under way, the callback
    // runs before this method returns.
    return value(0, 0, 0, [callback = std::move(callback)](float) { callback(); });
}

Tween& Tween::hide() {
    if (task) task->append({.apply = [](Node& node, float) { node.hide(); }}, 0);
    return *this;
}

Tween& Tween::destroy() {
    if (task) task->append({.apply = [](Node& node, float) { node.destroy(); }}, 0);
    return *this;
}

Tween& Tween::loop(Loop kind, int times) {
    if (task) task->repeat(kind, times);
    return *this;
}

bool Tween::isRunning() const {
    return task && task->isRunning();
}

void Tween::pause() {
    if (task) task->pause();
}

void Tween::resume() {
    if (task) task->resume();
}

void Tween::kill(bool complete) {
    const TaskPtr held = task; // a last callback may give this handle a new tween
    if (!held) return;
    if (complete) held->complete();
    // Even a completed task is stopped, so that it refuses further steps.
    held->stop();
}

void killTweens(const Node& target, Channel channel, bool complete) {
    for (const TaskPtr& task : tweensOf(target, channel)) {
        if (complete) task->complete();
        task->stop();
    }
}

void pauseTweens(const Node& target) {
    for (const TaskPtr& task : tweensOf(target)) task->pause();
}

void resumeTweens(const Node& target) {
    for (const TaskPtr& task : tweensOf(target)) task->resume();
}

bool isTweening(const Node& target) {
    // A paused tween counts as running; an ended one that is still listed does not.
    return std::ranges::any_of(tweensOf(target), &TweenTask::isRunning);
}

void killAllTweens() {
    // Stopping only sets a flag, and Clock::advance removes the task later, so the list does not
    // change during this walk.
    for (const TaskPtr& task : gameClock().tweens)
        if (!task->realTime) task->stop();
}

} // namespace saltmarrow
