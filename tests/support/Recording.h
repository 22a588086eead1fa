// A sound card for tests: the game's real mixer plays into it, exactly as fast as it is asked to.
#pragma once

#include "playtest/Session.h"

#include <span>

namespace saltmarrow {

/// Stereo, with left and right alternating and full scale at 1. Levels are in decibels below full scale.
struct Recording {
    static constexpr int rate = 44100;
    std::vector<float> samples;

    /// A clip of the game's, decoded; empty if it cannot be. A session with sound has to be running.
    static Recording ofClip(const std::string& clip);
    /// Appends what the mixer plays in the next while.
    void record(double seconds);

    double seconds() const { return static_cast<double>(samples.size()) / (2 * rate); }
    Recording part(double from, double length) const;
    double peak() const;
    double average() const;
    /// The average of the loudest tenth of a second, which is near what the ear makes of a short sound.
    double loudness() const;
};

/// The options of a session whose sound can be recorded.
Session::Options withSound();

} // namespace saltmarrow
