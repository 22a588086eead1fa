// The machinery behind a Tween. The end of each step is a moment on the timeline; in between, the step is sampled
// once a frame.
#pragma once

#include "engine/time/Timeline.h"
#include "engine/time/Tween.h"

#include <deque>

namespace saltmarrow {

class TweenTask final : public Task {
public:
    /// Sets the property for an eased progress.
    using Apply = std::function<void(Node&, float)>;

    struct Step {
        /// Reads the starting values and gives the setter, which a loop then uses again.
        std::function<Apply(Node&)> begin;
        Microseconds length = 0;
        Ease ease = Ease::Linear;
        Apply apply;
    };

    TweenTask(Node& node, const Linkable& caller, bool inRealTime);

    void append(Step step, int stepChannels);
    void repeat(Loop kind, int times);
    void pause();
    void resume();
    void complete();

    void sample();
    void fire() override;
    bool leaveListIfOver();

    bool isRunning() const { return inStep && !isStopped() && target; }
    bool drives(const Node& node, Channel channel) const;

    const Link<const Linkable> owner;
    const bool realTime;

private:
    Timeline& timeline() const;
    Step& currentStep() { return steps[backwards ? steps.size() - 1 - done : done]; }
    void show(Step& step, float progress);
    void finishStep();
    /// Plays instant steps, up to the next timed one or the end.
    void proceed();
    bool beginNextPass();

    Link<Node> target;
    std::deque<Step> steps;
    std::size_t done = 0;
    Microseconds stepBegan = 0, pausedAt = 0;
    Loop looping = Loop::None;
    int passesLeft = 0;
    int channels = 0;
    bool inStep = false, backwards = false, paused = false, listed = false, completing = false;
};

} // namespace saltmarrow
