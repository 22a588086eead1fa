// The automatic player outside the kitchen: it gets from one level's results to the next level's first customer, by
// taps and drags, and turns down whatever is offered on the way.
#pragma once

#include "playtest/Session.h"

namespace saltmarrow {

/// Each step is an Error, saying what is on screen, when the game leaves no way on.
class Traveller {
public:
    explicit Traveller(Session& session) : game(session) {}

    /// From the launch or from a level's results to the map, with nothing covering it. A first launch leads straight
    /// into a kitchen instead, and then this is false.
    bool reachMap();
    /// Puts the game aside until the energy is back.
    void restIfTired();
    void openTargetScreen(int level);
    /// From the target screen into the kitchen.
    void startLevel();

private:
    bool isInKitchen() const;
    bool isMapClear() const;
    /// Closes whatever is in the way until `done` holds.
    void pressOnUntil(const std::function<bool()>& done, std::string_view goal);

    Session& game;
};

} // namespace saltmarrow
