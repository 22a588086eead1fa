// The list of every screen, dialog and counter, each with the way to reach it. `playtest shots` draws them, and the
// language tests read them.
#pragma once

#include "playtest/Session.h"

namespace saltmarrow {

struct Shot {
    std::string name;
    /// Takes a fresh session to the screen, by node names rather than texts, so that it works in every language.
    std::function<void(Session&)> reach;
};

/// Each file in shots/ lists its screens: `const Shots screens{{"pause", [](Session& game) { ... }}, ...};`
struct Shots {
    Shots(std::initializer_list<Shot> shots);
    explicit Shots(const std::vector<Shot>& shots);
    /// In the order of their names.
    static const std::vector<Shot>& all();
};

} // namespace saltmarrow
