/*
 * Keeps tasks in a heap, earliest first, and equal moments in the order they were scheduled. The
 * time is set to each entry's moment before it fires, so a task that keeps waiting 300 ms fires at
 * 300, 600 and 900 ms within a frame of 1 s. Zero delays stay in a separate list until endFrame,
 * so they cannot fire again in the same advance.
 */
#include "engine/time/Timeline.h"

#include <algorithm>

namespace saltmarrow {

bool Timeline::isLater(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void Timeline::schedule(Task& task, Microseconds delay) {
    // A new ticket voids the task's earlier entry, which advance drops when it comes up.
    Entry entry{time + std::max<Microseconds>(delay, 0), scheduled++, ++task.ticket, task.shared_from_this()};
    if (delay <= 0) return nextFrame.push_back(std::move(entry));
    heap.push_back(std::move(entry));
    std::ranges::push_heap(heap, isLater);
}

void Timeline::advance(Microseconds elapsed, const std::function<bool()>& isStopped) {
    if (elapsed <= 0) return;
    const Microseconds end = time + elapsed;
    while (!heap.empty() && heap.front().due <= end) {
        std::ranges::pop_heap(heap, isLater);
        const Entry entry = std::move(heap.back());
        heap.pop_back();
        if (entry.task->stopped || entry.ticket != entry.task->ticket) continue;
        // An entry from nextFrame may be due before the present time, which must not run back.
        time = std::max(time, entry.due);
        entry.task->fire();
        if (isStopped()) return;
    }
    time = end;
}

void Timeline::endFrame() {
    for (Entry& entry : nextFrame) {
        heap.push_back(std::move(entry));
        std::ranges::push_heap(heap, isLater);
    }
    nextFrame.clear();
}

} // namespace saltmarrow
