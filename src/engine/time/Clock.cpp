/*
 * Drives two timelines: the game one by the elapsed time multiplied by the time scale, and not at
 * all while stopped, the real one by the whole of it. Due tasks fire first, and then the listed
 * tweens are sampled, so they show the time this frame ends at. Calendar times are counted in
 * milliseconds from the start of year 1.
 */
#include "engine/time/Clock.h"

#include "engine/time/TweenTask.h"

#include <chrono>
#include <ctime>

namespace saltmarrow {

std::int64_t Clock::wallMillisecondsAt(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    const auto date = sys_days(std::chrono::year(year) / month / day) - sys_days(std::chrono::year(1) / 1 / 1);
    return milliseconds(date + hours(hour) + minutes(minute)).count();
}

std::int64_t Clock::systemWallMilliseconds() {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return systemUtcMilliseconds() + std::int64_t{local.tm_gmtoff} * 1000;
}

std::int64_t Clock::systemUtcMilliseconds() {
    using namespace std::chrono;
    // Moves the system clock's epoch to year 1: 1970-01-01 lies 719,162 days after 0001-01-01.
    return wallMillisecondsAt(1970, 1, 1) + duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::advance(Microseconds elapsed) {
    lastFrame = static_cast<float>(elapsed) / 1e6F;
    if (!isStopped())
        game.advance(std::llround(static_cast<double>(elapsed) * timeScale), [this] { return isStopped(); });
    real.advance(elapsed, [] { return false; });

    // By index: a tween's own setter may start another.
    for (std::size_t next = 0, count = tweens.size(); next < count;) tweens[next++]->sample();
    std::erase_if(tweens, [](const std::shared_ptr<TweenTask>& tween) { return tween->leaveListIfOver(); });
}

void Clock::endFrame() {
    game.endFrame();
    real.endFrame();
}

} // namespace saltmarrow
