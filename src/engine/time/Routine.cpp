/*
 * Runs nested coroutines on a single task. Awaiting a routine pushes it onto the stack, and fire
 * resumes the top one until something waits, the task is stopped or the stack is empty. Awaiting a
 * time schedules the task, and its next fire goes on from there.
 */
#include "engine/time/Routine.h"

#include "engine/time/Clock.h"

namespace saltmarrow {

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    task->waiting = true;
    gameClock().timeline(wait.realTime).schedule(*task, toMicroseconds(wait.length));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) const {
    task->enter(std::move(inner));
    return {};
}

void RoutineTask::enter(Routine routine) {
    routine.frame.promise().task = this;
    stack.push_back(std::move(routine));
}

void RoutineTask::fire() {
    waiting = false;
    executing = true;
    while (!stack.empty() && !waiting && !isStopped()) {
        // Copied, since a nested await pushes onto the stack and may move its elements.
        const Routine::Frame innermost = stack.back().frame;
        innermost.resume();
        if (innermost.done()) stack.pop_back();
    }
    executing = false;
    if (stack.empty() || isStopped()) stop();
}

void RoutineTask::stop() {
    Task::stop();
    // A routine that stops itself runs on to its next wait, and is only then taken apart.
    if (executing) return;
    while (!stack.empty()) stack.pop_back();
}

} // namespace saltmarrow
