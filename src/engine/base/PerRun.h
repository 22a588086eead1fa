// A static value that lasts for one game, so that a new game in the same process finds nothing of the last.
#pragma once

#include <functional>
#include <utility>

namespace saltmarrow {

void callWhenRunEnds(std::function<void()> reset);
/// Puts every PerRun back to its first value; called as the game ends.
void endRun();

/// Declare it `static inline`; read and assign it like the value it holds.
template <class T>
class PerRun {
public:
    PerRun() : PerRun(T{}) {}
    explicit PerRun(T first) : value(first) {
        callWhenRunEnds([this, first = std::move(first)] { value = first; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

} // namespace saltmarrow
