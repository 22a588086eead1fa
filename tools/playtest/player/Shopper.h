// The automatic player at the upgrade racks. It knows only what the cards show, and buys by tapping.
#pragma once

#include "core/data/Worlds.h"
#include "playtest/Session.h"

namespace saltmarrow {

class Shopper {
public:
    /// An item with a price tag.
    struct Offer {
        std::string name;
        /// Whose cabinet it stands in.
        Counter counter;
        int price = 0;
    };

    explicit Shopper(Session& session) : game(session) {}

    /// From the target screen. False when that has no upgrade button.
    bool enter();
    /// Back to the target screen.
    void leave();
    void turnToRack(int world);

    /// On the open rack, in the order they stand.
    std::vector<Offer> offers() const;
    int coins() const;
    /// Scrolls to an item of the open rack and taps it.
    void pick(std::string_view name);
    /// False, with the dialog closed again, when it cannot be afforded.
    bool buy(std::string_view name);
    /// Buys the cheapest wanted offer again and again while the coins last; returns how many stages that was.
    int spend(const std::function<bool(const Offer&)>& wanted);

private:
    /// Waits until a button can be tapped, taps it, and lets what follows come to rest.
    void press(std::string_view button);

    Session& game;
};

} // namespace saltmarrow
