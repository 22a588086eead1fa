// Routines: coroutines that a component runs, so that a sequence in time reads from top to bottom.
#pragma once

#include "engine/time/Timeline.h"

#include <coroutine>
#include <utility>

namespace saltmarrow {

class RoutineTask;

/// What a routine waits for: `co_await seconds(2)`.
struct Wait {
    double length;
    bool realTime;
};

/// Game time. A wait of 0 resumes in the next frame in which game time moves.
inline Wait seconds(double length) {
    return {length, false};
}

inline Wait realSeconds(double length) {
    return {length, true};
}

/// The next frame, even while the game is paused.
inline Wait nextFrame() {
    return realSeconds(0);
}

/// Does nothing until it is given to Component::run, or awaited by another routine. Take parameters by value, and
/// links rather than references: they have to outlive the waits.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait) const;
        std::suspend_always await_transform(Routine inner) const;
    };

private:
    friend class RoutineTask;
    explicit Routine(Frame body) : frame(body) {}
    Frame frame;
};

/// A routine under way, with the routines it is waiting on.
class RoutineTask final : public Task {
public:
    explicit RoutineTask(Routine routine) { enter(std::move(routine)); }
    void fire() override;
    void stop() override;

private:
    friend struct Routine::promise_type;
    void enter(Routine routine);

    std::vector<Routine> stack;
    bool executing = false;
    bool waiting = false;
};

} // namespace saltmarrow
