// The game's own program in a window of its own, worked with a mouse through xdotool. Unlike a Session it runs by the
// real clock and cannot be looked into, so its taps are learnt beforehand, in a rehearsal without a window.
#pragma once

#include "playtest/Session.h"
#include "playtest/real/VirtualDisplay.h"

#include <chrono>

namespace saltmarrow {

struct TimedTap {
    double seconds;
    Vec2 at;
};

/// Launches `game`, and returns the taps that `play` then makes.
std::vector<TimedTap> rehearse(Session& game, const std::function<void()>& play);

class RealGame {
public:
    /// What the game and the benchmark's empty window print when they are up.
    static constexpr const char* firstFrame = "The first frame is on screen";
    /// How the game begins the line that tells why it had to stop.
    static constexpr const char* fatal = "saltmarrow: fatal: ";

    /// Returns once the first frame is on screen.
    RealGame(const VirtualDisplay& display, const std::filesystem::path& dataFolder, Vec2 size,
             const std::filesystem::path& assets = assetFolder());

    void click(Vec2 onCanvas);
    /// Counted from the first frame.
    void waitUntil(double seconds) const;
    Process& process() { return game; }

private:
    std::string onDisplay;
    Vec2 windowSize;
    Process game;
    std::chrono::steady_clock::time_point started;
};

} // namespace saltmarrow
