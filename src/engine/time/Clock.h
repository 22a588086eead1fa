// Game time, which the time scale bends; real time, which it does not; and the wall clock.
#pragma once

#include "engine/time/Timeline.h"

namespace saltmarrow {

class TweenTask;

class Clock {
public:
    static constexpr std::int64_t millisecondsPerDay = 86'400'000;

    /// At 0, routines, delayed calls, tweens and animation stand still; taps and real-time waits go on.
    float timeScale = 1;
    /// By the time scale, or by a HoldsPlay.
    bool isStopped() const { return timeScale == 0 || holds > 0; }

    double gameSeconds() const { return game.seconds(); }
    double realSeconds() const { return real.seconds(); }
    /// The length of the last frame, whatever the time scale.
    float realFrameSeconds() const { return lastFrame; }

    /// Local time in milliseconds since the start of year 1. It runs on with real time from the moment last set.
    std::int64_t wallMilliseconds() const { return wallAtStart + real.now() / 1000; }
    void setWallMilliseconds(std::int64_t moment) { wallAtStart = moment - real.now() / 1000; }
    /// Universal time, counted and set alike. It keeps its pace when the local clock changes with the season or zone.
    std::int64_t utcMilliseconds() const { return utcAtStart + real.now() / 1000; }
    void setUtcMilliseconds(std::int64_t moment) { utcAtStart = moment - real.now() / 1000; }
    static std::int64_t wallMillisecondsAt(int year, int month, int day, int hour = 0, int minute = 0);
    static std::int64_t systemWallMilliseconds();
    static std::int64_t systemUtcMilliseconds();

    void advance(Microseconds elapsed);
    void endFrame();
    Timeline& timeline(bool realTime) { return realTime ? real : game; }
    /// The tweens under way, in the order they were started.
    std::vector<std::shared_ptr<TweenTask>> tweens;

private:
    friend class HoldsPlay;

    Timeline game, real;
    std::int64_t wallAtStart = 0, utcAtStart = 0;
    float lastFrame = 0;
    int holds = 0;
};

/// The running game's clock.
Clock& gameClock();

} // namespace saltmarrow
