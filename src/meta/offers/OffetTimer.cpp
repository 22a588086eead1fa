/*
 * Converts an offer's end between the wall-clock milliseconds held in memory and the JSON text in
 * the store, and words the time that is left. The stored number is in universal time, so the local
 * offset is taken off when writing and the present one added when reading. The remaining times all
 * come from the end minus the game clock.
 */
#include "meta/offers/OffetTimer.h"

#include "engine/Engine.h"
#include "meta/energy/StoredTime.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {
using namespace std::chrono;

// The stored form counts ticks of universal time, and sets its top bit to say that they stand for a local time.
constexpr const char* limitKey = "_DateTimeLimit";
constexpr std::int64_t ticksPerMillisecond = 10'000;
constexpr std::uint64_t localMark = 1ULL << 63, tickBits = (1ULL << 62) - 1;

// The two clocks are read one after the other, so their difference is slightly off. Rounding to
// whole minutes removes that: 7,199,997 ms becomes 7,200,000, an offset of two hours.
std::int64_t millisecondsAheadOfUniversalTime() {
    const milliseconds local(Clock::systemWallMilliseconds() - Clock::wallMillisecondsAt(1970, 1, 1));
    return milliseconds(round<minutes>(local - system_clock::now().time_since_epoch())).count();
}
} // namespace

std::optional<OffetTimer> OffetTimer::fromJson(std::string_view text) {
    // Parsing without exceptions turns damaged text into a discarded value, for which contains is
    // false, so it ends at the warning below.
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.contains(limitKey) && record[limitKey].is_string()) {
        const std::string digits = record[limitKey];
        std::int64_t binary = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), binary);
        // The number must fill the whole string and fit 64 bits; trailing characters count as
        // damage.
        if (error == std::errc() && end == digits.data() + digits.size()) {
            // The mask removes the local mark, without which the number would be far too large.
            const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & tickBits);
            return OffetTimer(ticks / ticksPerMillisecond + millisecondsAheadOfUniversalTime());
        }
    }
    logWarning("Ignoring an offer's timer, which is damaged");
    return std::nullopt;
}

std::string OffetTimer::toJson() const {
    const auto ticks = static_cast<std::uint64_t>((limit - millisecondsAheadOfUniversalTime()) * ticksPerMillisecond);
    // With the top bit set, the signed number is negative, and fromJson reads it back with its
    // minus sign.
    return nlohmann::json{{limitKey, std::to_string(static_cast<std::int64_t>(ticks | localMark))}}.dump();
}

int OffetTimer::GetDay() const {
    return dateOf(limit).day;
}

std::int64_t OffetTimer::GetRemainingTime() const {
    return limit - gameClock().wallMilliseconds();
}

std::string OffetTimer::remainingAs(std::string_view pattern) const {
    // The millisecond under way counts as gone, so that a fresh day reads 23:59 and not 00:00.
    const std::int64_t left = std::max<std::int64_t>(GetRemainingTime() - 1, 0) / 1000;
    // Each figure is what the larger units leave over: 90,061 seconds give 1 day, 1 hour, 1 minute
    // and 1 second. A pattern without days therefore shows 01:01 for hours and minutes.
    return fmt::format(fmt::runtime(pattern), left / 86'400, left / 3600 % 24, left / 60 % 60, left % 60);
}

} // namespace saltmarrow
