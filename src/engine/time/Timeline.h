// The order of things in time. Whatever waits is a task, and tasks fire at their exact moments, earliest first,
// however long the frame is: nothing drifts, and every frame rate gives the same game.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace saltmarrow {

using Microseconds = std::int64_t;

inline Microseconds toMicroseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

class Task : public std::enable_shared_from_this<Task> {
public:
    virtual ~Task() = default;
    virtual void fire() = 0;
    virtual void stop() { stopped = true; }
    bool isStopped() const { return stopped; }

protected:
    /// Withdraws the task from the moment it is waiting for.
    void withdraw() { ++ticket; }

private:
    friend class Timeline;
    std::uint32_t ticket = 0;
    bool stopped = false;
};

/// A routine or a delayed call that may still be under way. Stopping one that has ended does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> underWay) : task(std::move(underWay)) {}
    /// A copied component does not share its original's tasks.
    Handle(const Handle&) {}
    Handle(Handle&&) = default;
    Handle& operator=(Handle&&) = default;

    bool isRunning() const {
        const auto held = task.lock();
        return held && !held->isStopped();
    }
    void stop() {
        if (const auto held = task.lock()) held->stop();
    }

private:
    std::weak_ptr<Task> task;
};

class Timeline {
public:
    Microseconds now() const { return time; }
    double seconds() const { return static_cast<double>(time) / 1e6; }

    /// A delay of 0 or less fires in the next frame.
    void schedule(Task& task, Microseconds delay);
    /// Fires what falls due within `elapsed`. A task after which `isStopped` holds stops time at its own moment.
    void advance(Microseconds elapsed, const std::function<bool()>& isStopped);
    void endFrame();

private:
    struct Entry {
        Microseconds due;
        std::uint64_t order;
        std::uint32_t ticket;
        std::shared_ptr<Task> task;
    };
    static bool isLater(const Entry& a, const Entry& b);

    std::vector<Entry> heap, nextFrame;
    Microseconds time = 0;
    std::uint64_t scheduled = 0;
};

} // namespace saltmarrow
