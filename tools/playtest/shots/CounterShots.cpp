// Every counter in mid-play, as a new player finds it and with everything bought.
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "playtest/KitchenSetup.h"
#include "playtest/Shots.h"
#include "playtest/player/AutoPlayer.h"

namespace saltmarrow {

namespace {

void playIntoTheRush(Session& game, Counter counter) {
    const std::vector<std::string> menu = menuOf(counter);
    std::vector<Order> orders;
    for (std::size_t next = 0; orders.size() < 12;) {
        orders.emplace_back(orders.size() % 4 == 3 ? 1 : 3 - orders.size() % 2);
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
    AutoPlayer(game, {.tapSeconds = 1.6}).playUntil([&] {
        return gameClock().gameSeconds() > 27 && std::ranges::count_if(kitchen.customerManager->customerOnTableList, hasOrdered) >= 3;
    }, 60);
}

std::vector<Shot> counterShots() {
    std::vector<Shot> shots;
    for (int number = 0; number < counterCount; ++number) {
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
