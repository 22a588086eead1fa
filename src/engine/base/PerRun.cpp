/*
 * Keeps the resets in a list made on first use, and runs them in order of registration at each
 * run's end.
 */
#include "engine/base/PerRun.h"

#include <vector>

namespace saltmarrow {
namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void callWhenRunEnds(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void endRun() {
    for (const auto& reset : resets()) reset();
}

} // namespace saltmarrow
