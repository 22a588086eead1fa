/*
 * Takes a component through its life and keeps track of the tasks it starts. refresh() compares
 * the enabled flag and the node's visibility with what was last reported, and makes the callbacks
 * that are due. Tasks are remembered by weak pointers, so the lists do not keep them alive.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"

namespace saltmarrow {
namespace {

using Tasks = std::vector<std::weak_ptr<Task>>;

class DelayedCall final : public Task {
public:
    explicit DelayedCall(std::function<void()> action) : callback(std::move(action)) {}

    void fire() override {
        stop();
        callback();
    }

private:
    std::function<void()> callback;
};

void remember(Tasks& tasks, const std::shared_ptr<Task>& task) {
    // Clearing out expired entries at each addition keeps the list from growing with every task
    // ever started.
    std::erase_if(tasks, [](const std::weak_ptr<Task>& old) { return old.expired(); });
    tasks.push_back(task);
}

void stopAll(Tasks& tasks) {
    for (const auto& task : std::exchange(tasks, {}))
        if (const auto held = task.lock()) held->stop();
}

} // namespace

Component::~Component() {
    stopRoutines();
    cancelDelayedCalls();
}

void Component::setEnabled(bool enabled) {
    on = enabled;
    // Before creation only the flag changes; the first refresh() reads it.
    if (created) refresh();
}

Handle Component::run(Routine routine) {
    Handle handle;
    restart(handle, std::move(routine));
    return handle;
}

void Component::restart(Handle& held, Routine routine) {
    held.stop();
    // By now the old routine has been stopped, even if the new one does not begin.
    if (!home->isShown()) return;
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    remember(routines, task);
    held = Handle(task); // before it runs, so that it can be stopped from its very first line
    task->fire();
}

void Component::stopRoutines() {
    stopAll(routines);
}

Handle Component::after(double delay, std::function<void()> callback) {
    const auto task = std::make_shared<DelayedCall>(std::move(callback));
    remember(delayedCalls, task);
    gameClock().timeline(false).schedule(*task, toMicroseconds(delay));
    return Handle(task);
}

void Component::cancelDelayedCalls() {
    stopAll(delayedCalls);
}

Tween Component::tween(const Link<Node>& target) const {
    return target ? tween(*target) : Tween();
}

void Component::refresh() {
    Scenes& all = scenes();
    if (!home->isShown()) stopRoutines();
    if (all.building && !created) return;
    // `created` is set before the call, so a setEnabled() inside onCreate() can refresh without
    // creating twice.
    if (home->isShown() && !std::exchange(created, true)) onCreate();

    const bool shouldLive = on && home->isShown();
    if (std::exchange(live, shouldLive) == shouldLive) return;
    if (!live) return onDisable();
    if (!started) all.unstarted.emplace_back(this);
    // The flag keeps a component that is switched off and on again from being listed twice.
    if (updates && !std::exchange(listedForUpdates, true)) all.updating.emplace_back(this);
    onEnable();
}

void Component::retire() {
    if (std::exchange(created, false)) onDestroy();
}

} // namespace saltmarrow
