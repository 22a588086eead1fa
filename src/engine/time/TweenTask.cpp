/*
 * Plays the steps of a tween one after another. Both append and fire lead to proceed, which runs
 * instant steps at once and schedules the task for the end of the next timed one; sample shows the
 * progress in between. When the steps run out, a loop may start another pass, in the other
 * direction for a ping-pong.
 */
#include "engine/time/TweenTask.h"

#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace saltmarrow {

TweenTask::TweenTask(Node& node, const Linkable& caller, bool inRealTime)
    : owner(caller), realTime(inRealTime), target(node) {}

Timeline& TweenTask::timeline() const {
    return gameClock().timeline(realTime);
}

bool TweenTask::drives(const Node& node, Channel channel) const {
    return target.get() == &node && (channel == Channel::All || (channels & static_cast<int>(channel)) != 0);
}

void TweenTask::append(Step step, int stepChannels) {
    if (isStopped()) return;
    channels |= stepChannels;
    steps.push_back(std::move(step));
    proceed();
}

void TweenTask::repeat(Loop kind, int times) {
    if (!inStep) return; // a loop of instant steps would never end
    looping = kind;
    // The pass under way counts: 3 leaves 2 more, while -1 stays negative and never runs out.
    passesLeft = times < 0 ? times : std::max(times - 1, 0);
}

void TweenTask::show(Step& step, float progress) {
    if (step.apply) step.apply(*target, applyEase(step.ease, progress));
}

void TweenTask::finishStep() {
    Step& step = currentStep();
    // The step is counted as done before it is shown, because a call in it may append to this
    // tween and so enter proceed again.
    inStep = false;
    ++done;
    // A timed step played backwards ends at its start; instant steps show 1 either way, so their
    // calls are still made.
    show(step, backwards && step.length > 0 ? 0 : 1);
}

bool TweenTask::beginNextPass() {
    if (looping == Loop::None || passesLeft == 0) return false;
    if (passesLeft > 0) --passesLeft;
    if (looping == Loop::PingPong) backwards = !backwards;
    done = 0;
    return true;
}

void TweenTask::proceed() {
    while (!inStep && !isStopped() && target && (done < steps.size() || beginNextPass())) {
        Step& step = currentStep();
        if (!step.apply && step.begin) step.apply = step.begin(*target);
        if (step.length <= 0 || completing) {
            finishStep();
            continue;
        }
        inStep = true;
        stepBegan = timeline().now();
        timeline().schedule(*this, step.length);
        if (!std::exchange(listed, true))
            gameClock().tweens.push_back(std::static_pointer_cast<TweenTask>(shared_from_this()));
    }
}

void TweenTask::fire() {
    if (!isRunning()) return;
    finishStep();
    proceed();
}

void TweenTask::sample() {
    if (!isRunning() || paused) return;
    Step& step = currentStep();
    const float progress = static_cast<float>(timeline().now() - stepBegan) / static_cast<float>(step.length);
    show(step, backwards ? 1 - progress : progress);
}

bool TweenTask::leaveListIfOver() {
    listed = isRunning();
    return !listed;
}

void TweenTask::pause() {
    if (!isRunning() || std::exchange(paused, true)) return;
    pausedAt = timeline().now();
    withdraw();
}

void TweenTask::resume() {
    if (!isRunning() || !std::exchange(paused, false)) return;
    // Shifts the start by the time spent paused: a step of 2 s begun at 10 s, paused at 10.5 and
    // resumed at 14 now counts from 13.5 and ends at 15.5.
    stepBegan += timeline().now() - pausedAt;
    timeline().schedule(*this, stepBegan + currentStep().length - timeline().now());
}

void TweenTask::complete() {
    looping = Loop::None;
    // Makes proceed treat the remaining timed steps as instant.
    completing = true;
    if (isRunning()) finishStep();
    proceed();
}

} // namespace saltmarrow
