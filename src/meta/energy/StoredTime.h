// Moments of the wall clock, which the store keeps as decimal text.
#pragma once

#include <cstdint>
#include <string_view>

namespace saltmarrow {

/// 0, which is long ago, when it is missing or damaged.
std::int64_t storedTime(std::string_view key);
/// Whole seconds. Never negative, so a clock that is set back makes no wait longer.
int secondsSinceMillisecond(std::int64_t moment);

} // namespace saltmarrow
