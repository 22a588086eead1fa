/*
 * Converts between wall-clock milliseconds, counted from the first day of year 1, and the two text
 * forms the store holds: a plain decimal number and a calendar date. Both readers check the whole
 * text, and drop a damaged entry through one helper so that it counts as missing from then on.
 */
#include "meta/energy/StoredTime.h"

#include "engine/Engine.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>

namespace saltmarrow {

namespace {
void forgetDamaged(std::string_view key) {
    // A key that was never stored can fail the readers' checks too; it is no damage and gets no
    // warning.
    if (!store().hasKey(key)) return;
    logWarning("Ignoring the time stored as {}, which is damaged", key);
    store().deleteKey(key);
}
} // namespace

std::int64_t storedTime(std::string_view key) {
    const std::string text = store().getString(key);
    std::int64_t moment = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), moment);
    // from_chars stops without an error at the first character that is no digit, so "12ab" would
    // pass as 12 if the end were not checked as well.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    if (isWhole && moment >= 0 && moment <= Clock::wallMillisecondsAt(9999, 1, 1)) return moment;
    forgetDamaged(key);
    return 0;
}

void storeTimeNow(std::string_view key) {
    store().setString(key, std::to_string(gameClock().wallMilliseconds()));
}

int secondsSinceMillisecond(std::int64_t moment) {
    // A moment of 0, from a missing time, lies some 64 billion seconds back, more than an int
    // holds, so the clamp gives 2,147,483,647 instead of a wrapped value.
    const std::int64_t passed = (gameClock().wallMilliseconds() - moment) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(passed, 0, std::numeric_limits<int>::max()));
}

Date dateOf(std::int64_t moment) {
    using namespace std::chrono;
    // Whole days go to the calendar and the rest to the time of day: 90,061,000 is one day and
    // 3,661 seconds, so 2 January of year 1, 01:01:01.
    const year_month_day date = sys_days(year(1) / 1 / 1) + days(moment / Clock::millisecondsPerDay);
    const auto second = static_cast<int>(moment % Clock::millisecondsPerDay / 1000);
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

std::string dateText(std::int64_t moment) {
    const Date at = dateOf(moment);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour, at.minute, at.second);
}

std::optional<std::int64_t> storedDate(std::string_view key) {
    const std::string text = store().getString(key);
    Date at{};
    // Six matches are not enough, as sscanf accepts unpadded fields and ignores trailing text.
    // Comparing with dateText refuses both: "1/2/2024 3:04:05" would be written back with leading
    // zeros.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &at.month, &at.day, &at.year, &at.hour, &at.minute,
                    &at.second) == 6) {
        const std::int64_t moment =
            Clock::wallMillisecondsAt(at.year, at.month, at.day, at.hour, at.minute) + at.second * 1000;
        // A day or an hour out of its range does not read back the same.
        if (dateText(moment) == text) return moment;
    }
    forgetDamaged(key);
    return std::nullopt;
}

} // namespace saltmarrow
