// The base of the outside services and of their managers, none of which does anything while it is only waiting.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class Service : public Component {
public:
    using Action = std::function<void()>;

protected:
    /// Calls back on a later frame, even while the game is paused.
    void later(Action action, double delay = 0) { run(callAfter(std::move(action), delay)); }

private:
    static Routine callAfter(Action action, double delay) {
        co_await realSeconds(delay);
        action();
    }
};

/// The name of what went wrong; none after a success.
using Failure = std::optional<std::string>;
using Outcome = std::function<void(const Failure&)>;

} // namespace saltmarrow
