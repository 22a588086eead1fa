// Does anything at all to the game, and checks that the game stands up to it.
#pragma once

#include "engine/draw/Painter.h"
#include "playtest/Session.h"

#include <set>

namespace saltmarrow {

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : game(session), dice(seed) {}

    /// Taps that many times, with drags, back keys, pauses, clock jumps and restarts in between.
    /// An Error when the game throws, the books do not balance, or no taps lead back to the map.
    void play(long count);

    long taps = 0;
    /// The scenes and dialogs that have been on screen.
    std::set<std::string> screens;

private:
    void doSomething();
    void tapSomething();
    void relaunch(double secondsAway);
    void look();
    void findTheMap();
    Vec2 anywhere();

    Session& game;
    Random dice;
    Painter painter;
    /// How often each target has been tapped, by its path. The monkey is curious, and prefers what is new.
    std::map<std::string, int> familiarity;
};

} // namespace saltmarrow
