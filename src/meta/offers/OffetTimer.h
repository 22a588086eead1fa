// The end of a timed offer, and how it is kept in the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow {

/// Times are milliseconds of the wall clock.
class OffetTimer {
public:
    explicit OffetTimer(std::int64_t end) : limit(end) {}

    /// None, and a line in the log, when the text is damaged.
    static std::optional<OffetTimer> fromJson(std::string_view text);
    std::string toJson() const;

    std::int64_t GetDateTarget() const { return limit; }
    void SaveNewDateTimeTarget(std::int64_t end) { limit = end; }
    /// The day of the month on which it ends.
    int GetDay() const;
    std::int64_t GetRemainingTime() const;
    double GetTotalSeconds() const { return static_cast<double>(GetRemainingTime()) / 1000; }
    /// Whether it has run out, or will have in so many seconds.
    bool CanBeUsed() const { return CanBeUsedIn(0); }
    bool CanBeUsedIn(double seconds) const { return seconds >= GetTotalSeconds(); }

    std::string GetRemainingTimeStringDays() const { return remainingAs("{0:02}:{1:02}:{2:02}"); }
    std::string GetRemainingTimeStringHours() const { return remainingAs("{1:02}:{2:02}"); }
    std::string GetRemainingTimeString() const { return remainingAs("{2:02}:{3:02}"); }
    std::string GetRemainingTimeOnlySeconds() const { return remainingAs("{3:02}"); }

private:
    /// The pattern picks from days, hours, minutes and seconds.
    std::string remainingAs(std::string_view pattern) const;

    std::int64_t limit;
};

} // namespace saltmarrow
