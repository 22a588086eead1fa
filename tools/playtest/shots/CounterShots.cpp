// Every counter in mid-play, as a new player finds it and with everything bought.
#include "core/data/GameConstants.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "playtest/KitchenSetup.h"
#include "playtest/Shots.h"
#include "playtest/player/AutoPlayer.h"
#include "serving/holders/CupCakes.h"
#include "serving/holders/Glass.h"

namespace saltmarrow {

namespace {

// Makes twelve orders in a repeating pattern of three, two, three and one dishes, then lets an
// AutoPlayer work the counter until enough guests are waiting. The orders and targets go into the
// record before openLevel receives it.
void playIntoTheRush(Session& game, Counter counter) {
    const std::vector<std::string> menu = menuOf(counter);
    std::vector<Order> orders;
    for (std::size_t next = 0; orders.size() < 12;) {
        orders.emplace_back(orders.size() % 4 == 3 ? 1 : 3 - orders.size() % 2);
        // next runs on from one order to the next, so the strides of five are not restarted: a
        // menu of seven is read 0, 5, 3, 1, 6, 4, 2. A menu whose length is a multiple of five
        // would leave dishes out, and an empty one would divide by zero.
        for (std::string& dish : orders.back()) dish = menu[next++ * 5 % menu.size()];
    }
    LevelRecord record = recordFor(counter, orders);
    record.targetTime = 120;
    record.targetCoins = 400;
    record.targetCustomerTime = 70;

    skipIntroductions();
    const GameManager& kitchen = openLevel(game, record);
    const auto hasOrdered = [](const Link<Customer>& guest) { return !guest->orderID.empty(); };
    // Unhurried, so that the places fill up.
    AutoPlayer(game, {.tapSeconds = 1.6})
        .playUntil(
            [&] {
                // Both conditions must hold. Guests whose orderID is still empty are not counted.
                return gameClock().gameSeconds() > 27 &&
                       std::ranges::count_if(kitchen.customerManager->customerOnTableList, hasOrdered) >= 3;
            },
            60);
}

/// One customer pays, one has had a cupcake, one is cross and one has just ordered.
void showEveryMood(Session& game) {
    LevelRecord record = recordFor(Counter::Diner, {{"A4", "F2"}, {"A2", "C1"}, {"D1"}, {"A3", "F1", "C1"}});
    record.targetCoins = 0;
    record.targetThumbsUp = 3;
    record.targetCustomerTime = 42;
    skipIntroductions();
    for (Key boost : {GameConstants::autoOfStoves, GameConstants::instantOfStoves, GameConstants::doubleCoins})
        store().setInt(boost, 1);
    openLevel(game, record);
    // The cupcakes are tapped at 22.5 seconds and the glass at 26.5. The moods hang on these times
    // together with targetCustomerTime, so changing one means checking the others.
    game.advance(22.5);
    game.tap(scenes().find<CupCakes>()->node());
    game.advance(4);
    game.tap(scenes().find<Glass>()->node());
    game.advance(1);
}

std::vector<Shot> counterShots() {
    std::vector<Shot> shots{{"customers", showEveryMood}};
    for (int number = 0; number < counterCount; ++number) {
        // Relies on the values of Counter running from 0 to counterCount - 1. The lambdas copy
        // counter, because they run after this loop has ended.
        const auto counter = static_cast<Counter>(number);
        const std::string name = fmt::format("counter-{}", nameOf(counter));
        shots.push_back({name, [counter](Session& game) { playIntoTheRush(game, counter); }});
        shots.push_back({name + "-upgraded", [counter](Session& game) {
                             buyEverything();
                             playIntoTheRush(game, counter);
                         }});
    }
    return shots;
}

const Shots screens(counterShots());

} // namespace

} // namespace saltmarrow
