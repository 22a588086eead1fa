// The facade of advertising and analytics.
#pragma once

#include "engine/base/Log.h"

namespace saltmarrow {

struct Tallyvane {
    static void initTallyvane() {}
    static void ShowRateUsDialog(int /*openLevels*/) {}
    static void logEvent(std::string_view name) { log(name); }
    static void log(std::string_view message) { logDebug("Tallyvane: {}", message); }
};

} // namespace saltmarrow
