// Plays the level that is open as a person would: it reads what is on screen and taps canvas positions, one at a time
// and no faster than it is allowed to.
#pragma once

#include "playtest/player/Cook.h"

namespace saltmarrow {

class Customer;

struct PlayStyle {
    double tapSeconds = 0.6;
    /// Whether it spends gems on more time or more customers.
    bool buysOffers = false;
};

class AutoPlayer {
public:
    explicit AutoPlayer(Session& session, PlayStyle chosen = {});

    /// Plays until the verdict is in and nothing stands before the results. True if the level was won.
    bool playLevel(double limit = 900);
    /// False if `done` does not come true within `limit` seconds.
    bool playUntil(const std::function<bool()>& done, double limit = 120);

    /// The ids of the dishes that customers were seen to take.
    std::set<std::string> dishesServed;
    int taps = 0;

private:
    void takeTurn();
    bool isKitchenCovered() const;
    Node* wayOutOfDialog() const;
    Node* whereTutorialPoints();
    void tap(const Node& target, bool twice = false);
    void watchOrders();

    Session& game;
    PlayStyle style;
    Link<GameManager> kitchen;
    Cook cook;
    Link<Node> lastHintFollowed;
    std::map<const Customer*, Order> ordersSeen;
};

} // namespace saltmarrow
