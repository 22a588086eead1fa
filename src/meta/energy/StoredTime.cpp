#include "meta/energy/StoredTime.h"

#include "engine/Engine.h"

#include <charconv>
#include <limits>

namespace saltmarrow {

std::int64_t storedTime(std::string_view key) {
    const std::string text = store().getString(key);
    std::int64_t moment = 0;
    std::from_chars(text.data(), text.data() + text.size(), moment);
    return std::clamp<std::int64_t>(moment, 0, Clock::wallMillisecondsAt(9999, 1, 1));
}

int secondsSinceMillisecond(std::int64_t moment) {
    const std::int64_t passed = (gameClock().wallMilliseconds() - moment) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(passed, 0, std::numeric_limits<int>::max()));
}

} // namespace saltmarrow
