// Real time, for reports and benchmarks. Nothing in the game or its tests depends on it.
#pragma once

#include <chrono>
#include <utility>

namespace saltmarrow {

class Stopwatch {
public:
    /// The seconds since it was made, or last asked.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

} // namespace saltmarrow
