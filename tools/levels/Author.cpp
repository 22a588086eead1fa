#include "levels/Author.h"

#include "core/data/UnlockItems.h"
#include "engine/base/Log.h"
#include "levels/Orders.h"
#include "levels/ParCook.h"
#include "levels/Recipe.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr int second = 1000;
/// A practised player with everything bought. No level is over too soon even for them.
constexpr int briskTap = 600, mostPlaces = 3;
constexpr int firstLevelWithUpgrades = 4;

/// A level's three rounds grow longer and less forgiving. All in percent.
struct Step {
    int length, pace, targetShare;
    /// No coin target is above this share of what all the orders pay with no recipe bought.
    int mostCoins;
};
constexpr Step steps[subLevelsPerLevel] = {{100, 140, 72, 75}, {110, 112, 82, 85}, {122, 100, 88, 92}};
/// A clock needs this percentage of a round's length, since the customers still waiting at its end pay nothing.
constexpr int clockLength = 140, ordersForClock = 115;
/// Customers who come one at a time wait for nothing, so a lesson goes by faster than it does on paper.
constexpr int lessonLength = 135;

/// Patience is set so that the par cook is in time for this many customers in a hundred.
constexpr int servedInTime = 70;
/// A thumbs-up has to be earned in the first half of a customer's patience, so that is longer, in percent.
constexpr int patienceForThumbs = 190;
/// Where one angry customer loses the level, this is measured against the longest wait of all.
constexpr int patienceForNoAnger = 120;
/// Whatever the pace, a customer who has the cook to themselves can be served with this much time in hand.
constexpr int patienceAlone = 150;
constexpr int thumbsShare = 85;

constexpr int buffetOrders = 40;
constexpr Crowd buffetCrowd{4, 4, 2};

int percent(int amount, int share) {
    return amount * share / 100;
}

int roundedUp(int amount, int unit) {
    return (amount + unit - 1) / unit * unit;
}

/// What a level's plan and its place among the counter's levels come to.
struct Brief {
    const CounterPlan& counter;
    int level;
    Round round;
    int tap, places;
    /// All that the counter has brought in so far.
    Menu known;
    int markup = 100;
    bool isLesson = false;

    ParCook parCook() const { return {counter, tap, places, isLesson}; }
};

/// The "Customer Time" that gives this order so many milliseconds: one dish gets a third of it, two get half.
int patienceFor(const Order& order, int wait) {
    return wait * (maxDishesPerOrder + 1 - static_cast<int>(order.size()));
}

int customerTime(const Brief& brief, const std::vector<Order>& orders) {
    ParCook cook = brief.parCook();
    std::vector<int> needed;
    int alone = 0;
    for (const Order& order : orders) {
        needed.push_back(patienceFor(order, cook.serve(order).wait));
        alone = std::max(alone, patienceFor(order, brief.parCook().serve(order).wait));
    }
    std::ranges::sort(needed);
    int patience = needed[percent(static_cast<int>(needed.size()), servedInTime)];
    patience = std::max(patience, percent(alone, brief.isLesson ? 2 * patienceAlone : patienceAlone));
    if (brief.round.target == Round::Thumbs) patience = percent(patience, patienceForThumbs);
    if (brief.round.rule == Round::NoAnger) patience = std::max(patience, percent(needed.back(), patienceForNoAnger));
    return roundedUp(patience / second, 6);
}

/// The target is a share of what the par cook gets out of the orders before the clock stops.
void setTarget(LevelRecord& record, const Brief& brief, const Step& step) {
    const int share = step.targetShare;
    ParCook cook = brief.parCook();
    int worthOfAll = 0, coins = 0, dishes = 0, customers = 0;
    for (const Order& order : record.levelDataList) {
        int worth = 0;
        for (const std::string& dish : order) worth += recipeOf(dish, brief.counter).price;
        worthOfAll += worth;
        if (cook.serve(order).paidAt > record.targetTime * second && brief.round.timed) continue;
        coins += worth;
        dishes += static_cast<int>(order.size());
        ++customers;
    }
    coins = std::min(percent(percent(coins, brief.markup), share), percent(worthOfAll, step.mostCoins));
    switch (brief.round.target) {
    case Round::Coins: record.targetCoins = coins / 5 * 5; break;
    case Round::Dishes: record.targetDishes = percent(dishes, share); break;
    case Round::Thumbs: record.targetThumbsUp = percent(customers, percent(share, thumbsShare)); break;
    }
}

LevelRecord recordOf(const Brief& brief, int subLevel, std::vector<Order> orders, int seconds) {
    LevelRecord record{.levelNumber = brief.level,
                       .targetTime = brief.round.timed ? roundedUp(percent(seconds, clockLength), 10) : 0,
                       .targetKeys = subLevel == subLevelsPerLevel - 1 && !isBuffetLevel(brief.level),
                       .targetCustomerTime = customerTime(brief, orders),
                       .sideTarget = brief.round.rule,
                       .gpNumber = brief.counter.gpNumber,
                       .levelDataList = {brief.known}};
    // Stars can open a world early, so every level unlocks all that the earlier ones did.
    record.unlockItemNumbers = unlockNumbersNeededBy(record);
    record.levelDataList = std::move(orders);
    setTarget(record, brief, steps[subLevel]);
    return record;
}

int placesAt(const CounterPlan& counter, int level) {
    return 1 + static_cast<int>(std::ranges::count_if(counter.upgradesBy, [level](int by) { return by <= level; }));
}

Menu knownAt(const CounterPlan& counter, int level) {
    Menu known;
    for (const LevelPlan& plan : counter.levels)
        if (plan.level <= level) std::ranges::copy(dishesIn(plan.brings), std::back_inserter(known));
    return known;
}

Menu menuOf(const Brief& brief, std::string_view list, std::string_view brings = {}) {
    Menu menu = list.empty() ? brief.known : dishesIn(list);
    for (const std::string& dish : menu)
        if (std::ranges::count(brief.known, dish) == 0) throw Error("Level {} has {} too early", brief.level, dish);
    std::ranges::copy(dishesIn(brings), std::back_inserter(menu));
    return menu;
}

LevelRecord storyRecord(const CounterPlan& counter, int row, int subLevel) {
    const LevelPlan& plan = counter.levels[row];
    const auto along = [&](Ramp ramp) {
        return ramp.first + (ramp.last - ramp.first) * row / static_cast<int>(counter.levels.size() - 1);
    };
    const Brief brief{.counter = counter,
                      .level = plan.level,
                      .round = plan.rounds[subLevel],
                      .tap = percent(along(counter.pace), steps[subLevel].pace),
                      .places = placesAt(counter, plan.level),
                      .known = knownAt(counter, plan.level),
                      .markup = along(counter.markup),
                      .isLesson = row == 0 && subLevel == 0 && !counter.lesson.empty()};
    const Menu opening = dishesIn(brief.isLesson ? counter.lesson : subLevel == 0 ? plan.brings : "");
    OrderDealer dealer(counter, menuOf(brief, plan.menu, plan.brings), plan.crowd, opening,
                       plan.level * subLevelsPerLevel + subLevel);

    const int seconds = percent(along(counter.seconds), steps[subLevel].length);
    ParCook brisk(counter, briskTap, plan.level < firstLevelWithUpgrades ? 1 : std::min(brief.places + 1, mostPlaces),
                  brief.isLesson);
    const int busyFor = percent(seconds, brief.isLesson ? lessonLength : brief.round.timed ? ordersForClock : 100);
    std::vector<Order> orders{dealer.next()};
    while (brisk.serve(orders.back()).paidAt < busyFor * second) orders.push_back(dealer.next());
    return recordOf(brief, subLevel, std::move(orders), seconds);
}

/// A buffet draws on its orders at random until the cook slips, so its target is only something to aim at.
LevelRecord buffetRecord(const CounterPlan& counter, int subLevel) {
    const auto [level, menu, opensAt, pace] = counter.buffet;
    const Brief brief{counter, level, {Round::Coins}, pace, placesAt(counter, opensAt), knownAt(counter, opensAt)};
    OrderDealer dealer(counter, menuOf(brief, menu), buffetCrowd, {}, level * subLevelsPerLevel + subLevel);
    std::vector<Order> orders(buffetOrders);
    std::ranges::generate(orders, [&] { return dealer.next(); });
    return recordOf(brief, subLevel, std::move(orders), 0);
}

std::string textOf(const LevelRecord& record) {
    std::vector<std::string> customers;
    for (const Order& order : record.levelDataList) {
        std::vector<std::string> members;
        for (const std::string& dish : order)
            members.push_back(fmt::format(R"("Order {}":"{}")", members.size() + 1, dish));
        customers.push_back(fmt::format("{{{}}}", fmt::join(members, ",")));
    }
    return fmt::format(R"([{{"Time":{},"Dishes":{},"Thumbs Up":{},"Coins":{},"Key":{},"Customer Time":{},)"
                       R"("Side Target Number":{},"GP_NO":{},"Unlock Items":[{}],"Customers":[{}]}}])",
                       record.targetTime, record.targetDishes, record.targetThumbsUp, record.targetCoins,
                       record.targetKeys, record.targetCustomerTime, record.sideTarget, record.gpNumber,
                       fmt::join(record.unlockItemNumbers, ","), fmt::join(customers, ","));
}

} // namespace

std::string authorGameData() {
    // Position 0 stands before level 1 and stays empty.
    std::vector<std::vector<std::string>> table(lastLevel + 1);
    const auto add = [&](const LevelRecord& record) { table.at(record.levelNumber).push_back(textOf(record)); };
    for (const CounterPlan& counter : counterPlans())
        for (int subLevel = 0; subLevel < subLevelsPerLevel; ++subLevel) {
            for (int row = 0; row < std::ssize(counter.levels); ++row) add(storyRecord(counter, row, subLevel));
            if (counter.buffet.level > 0) add(buffetRecord(counter, subLevel));
        }

    std::vector<std::string> levels;
    for (const auto& subLevels : table) {
        if (!levels.empty() && subLevels.size() != subLevelsPerLevel)
            throw Error("Level {} needs one plan", levels.size());
        levels.push_back(fmt::format("[{}]", fmt::join(subLevels, ",\n ")));
    }
    return fmt::format("{{\"Levels\":[\n{}\n]}}\n", fmt::join(levels, ",\n"));
}

} // namespace saltmarrow
