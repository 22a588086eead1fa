// Moments of the wall clock, which the store keeps as decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow {

/// 0, which is long ago, when it is missing or damaged.
std::int64_t storedTime(std::string_view key);
void storeTimeNow(std::string_view key);
/// Whole seconds. Never negative, so a clock that is set back makes no wait longer.
int secondsSinceMillisecond(std::int64_t moment);

struct Date {
    int year, month, day, hour, minute, second;
};
Date dateOf(std::int64_t moment);
/// "MM/dd/yyyy HH:mm:ss", for the few moments that are kept in that form.
std::string dateText(std::int64_t moment);
/// None when it is missing or damaged.
std::optional<std::int64_t> storedDate(std::string_view key);

} // namespace saltmarrow
