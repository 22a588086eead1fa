/*
 * Runs one set of checks over a table of machines. Each row says how its machine is started, which
 * store keys hold its time, price and upgrades, and how it departs from the common rules. The
 * fixture writes a short time and a recognisable price under those keys before the counter opens.
 * The tests then start the machine, let time pass and count ready portions, served dishes and
 * coins.
 */
#include "stations/machines/MachineBench.h"

namespace saltmarrow {
namespace {

// What a player has to do: nothing, one tap on the machine for all its places, or one tap for
// every empty place.
enum class Start { ByItself, TapForBatch, TapForEach };

struct Station {
    const char* name;
    Counter counter;
    const char* dish;
    Start start;
    const char* timeKey;
    const char* priceKey;
    const char* upgradeKey; ///< Without one, all three places are open from the start.
    double extraSeconds;    ///< From the start to the first portion, beyond the stored time.
    // Whether a portion must be ready within 0.3 s once instant cooking is on; false means that it
    // must not be.
    bool instant;
};

// The name becomes the test's suffix, so it has to be unique and made of letters, digits and
// underscores.
void PrintTo(const Station& station, std::ostream* out) {
    *out << station.name;
}

using enum Counter;
using enum Start;

// clang-format off
const Station stations[] = {
    {"Juicer", Diner, "D1", ByItself, "timerOfJuicer", "priceOfColdDrink", "UNLOCK_JUICE_GLASSES_", 0.4, false},
    {"LemonDrinkJuicer", Seafood, "D6", ByItself, "timerOfJuicer", "priceOfLemonColdDrink", "UNLOCK_LEMONJUICE_GLASSES_", 0.4, false},
    {"BreakFastJuicer", Breakfast, "D3", ByItself, "timerOfJuicer", "priceOfBreakfastColdDrink", "UNLOCK_DRINK_GLASSES_", 0.4, false},
    {"BreakFastCoffee", Breakfast, "D4", ByItself, "timerOfJuicer", "priceOfBreakfastColdDrink", "UNLOCK_COFFEEBREAKFAST_GLASSES_", 0.4, false},
    {"CoffeeJuicer", Cafe, "D2", ByItself, "timerOfJuicer", "priceOfColdDrink", nullptr, 0.4, false},
    {"SoupBreakFastJuicer", Seafood, "S1", TapForEach, "timerOfJuicer", "priceOfLemonColdDrink", "UNLOCK_SOUP_GLASSES_", 0, false},
    {"WafleJuicer", Cafe, "W1", TapForEach, "timerOfWafle", "priceOfColdDrink", "UNLOCK_WAFLE_GLASSES_", 1.4, false},
    {"CakeMaker", Diner, "C1", TapForBatch, "timerOfCakeMaking", "priceOfCake", "UPGRADE_CAKE_MAKER_", 0, false},
    {"PieMaker", Grill, "C1_0", TapForBatch, "timerOfPieMaking", "priceOfPie", "UPGRADE_PIE_MAKER_", 0, true},
    {"Tandoor", SweetShop, "D1_2", TapForBatch, "timerOfTandoor", "priceOfNan_", "UPGRADE_TANDOOR_", 0, true},
    {"GolGappyMaker", StreetStall, "D1_1", TapForBatch, "timerOfGolGappyMaking", "priceOfGolGappy_", "UPGRADE_GOL_GAPPY_MAKER_", 0, true},
    {"HummusMaking", Shawarma, "C1_3", TapForBatch, "timerOfHummusMachine", "priceOfHummus", "UPGRADE_HUMMUS_MAKING_", 0, true},
    {"Fryer", Grill, "B1", TapForBatch, "timerOfFryer", "priceOfFries", nullptr, 0, false},
    {"CoffeeMachine", Shawarma, "D1_3", ByItself, "timerOfSugerCaneMachine_", "priceOfCoffee", "UNLOCK_COFFEE_CUP_", 0.1, true},
    {"SugerCaneMachine", SweetShop, "C1_2", ByItself, "timerOfSugerCaneMachine_", "priceOfJuiceSugerCane_", "UNLOCK_JUICE_SUGER_CANE_GLASSES_", 0.1, true},
    {"Chatti_Lassi", StreetStall, "C1_1", ByItself, "timerOfChattiLasi_", "priceOfLassiGlass_", "UNLOCK_LASSI_GLASSES_", 0.1, true},
    {"Juicer_Soda", Grill, "D1_0", ByItself, "timerOfSOdaMachine", "priceOfSodaColdDrink", "UNLOCK_JUICE_GLASSES_SODA_", 0, false},
};
// clang-format on

class EveryMachine : public testing::TestWithParam<Station>, protected MachineBench {
protected:
    static constexpr int time = 3, price = 37;
    // Twelve seconds: room for three portions made one after another, with a second to spare for
    // each.
    static constexpr double longEnoughForThree = 3 * (time + 1);

    EveryMachine() {
        // The station is already bound here although it is declared further down, because default
        // member initializers run before the constructor's body.
        store().setInt(station.timeKey, time);
        store().setInt(station.priceKey, price);
    }

    void buyStages(int count) const {
        for (int stage = 1; station.upgradeKey && stage <= count; ++stage)
            store().setInt(keyOf(station.upgradeKey, stage), 1);
    }

    /// Whatever taps it takes to fill every empty place.
    void setGoing() {
        if (station.start == TapForBatch) game.tap(station.name);
        if (station.start != TapForEach) return;
        // A waffle is started by a tap on its own place; soup is asked for at the machine's
        // button, once for each bowl that is not ready.
        for (ReadyItem* item : items(station.dish))
            if (!item->isReady()) game.tap(dish == "W1" ? item->node() : *game.find(station.name));
    }

    const Station& station = GetParam();
    const std::string dish = station.dish;
};

TEST_P(EveryMachine, TakesItsTimeAndEarnsItsPriceOnceHoweverOftenItIsTapped) {
    open(station.counter, {{dish}, {dish}});
    setGoing();
    // The portion must arrive within a window of 0.25 s. For Juicer it must still be missing at 3
    // + 0.4 - 0.15 = 3.25 s and be there at 3.5 s.
    game.advance(time + station.extraSeconds - 0.15);
    EXPECT_EQ(readyCount(dish), 0);
    EXPECT_TRUE(game.shows("Gauge") || dish == "W1");
    game.advance(0.25);
    ASSERT_GE(readyCount(dish), 1);

    awaitOrder(2);
    const Node& portion = ready(dish).front()->node();
    // A second customer wants the same dish, so a repeated tap that counted would show as two
    // dishes and 74 coins.
    for (int tap = 0; tap < 3; ++tap) game.tap(portion);
    EXPECT_FALSE(game.canTap(portion)) << "in flight it lets taps through";
    game.advance(2.5);
    EXPECT_EQ(dishesServed(), 1);
    EXPECT_EQ(kitchen->currentCoins, price);
}

TEST_P(EveryMachine, OneUpgradeOpensOneMorePlace) {
    buyStages(1);
    open(station.counter, {{dish, dish, dish}});
    // The second round begins with full places, so whatever is made then has nowhere to go and
    // must not pile up.
    for (int round = 0; round < 2; ++round) {
        setGoing();
        game.advance(longEnoughForThree);
        EXPECT_EQ(readyCount(dish), station.upgradeKey ? 2 : 3);
        EXPECT_EQ(items(dish).size(), ready(dish).size()) << "what finds no place is thrown away";
    }
}

TEST_P(EveryMachine, GoesOnMakingAfterItsPlacesHaveBeenFull) {
    buyStages(2);
    open(station.counter, {{dish, dish, dish}});
    setGoing();
    game.advance(longEnoughForThree);
    ASSERT_EQ(readyCount(dish), 3);

    // Positions are noted before the first tap, because serving changes what is ready. The later
    // portions must land on the same places in the same order.
    std::vector<Vec2> places;
    for (ReadyItem* item : ready(dish)) places.push_back(item->node().worldPosition());
    for (Vec2 place : places) game.tap(place);
    game.advance(1);
    EXPECT_EQ(dishesServed(), 3);
    EXPECT_EQ(readyCount(dish), 0);

    game.advance(longEnoughForThree);
    EXPECT_EQ(readyCount(dish), station.start == ByItself ? 3 : 0);
    setGoing();
    game.advance(longEnoughForThree);
    ASSERT_EQ(readyCount(dish), 3);
    for (std::size_t place = 0; const ReadyItem* item : ready(dish)) {
        EXPECT_LT((item->node().worldPosition() - places[place++]).length(), 0.5F);
        EXPECT_EQ(item->node().scale, Vec2(1, 1));
    }
}

TEST_P(EveryMachine, AutoServeHandsOverWhatWasWaitingAndWhatIsMadeLater) {
    store().setInt(station.timeKey, 2);
    open(station.counter, {{dish}, {dish, dish, dish}});
    setGoing();
    game.advance(4);
    ASSERT_GE(readyCount(dish), 1);
    startAutoServe();
    awaitOrder();
    game.advance(1);
    EXPECT_EQ(dishesServed(), 1);

    // No upgrade is bought, so a machine with an upgrade key has a single place to fill in each
    // round. Four rounds leave one to spare for the three dishes still ordered.
    for (int round = 0; round < 4; ++round) {
        setGoing();
        game.advance(6);
    }
    EXPECT_EQ(dishesServed(), 4);
}

TEST_P(EveryMachine, InstantCookingReachesOnlyTheMachinesItIsFor) {
    store().setInt("isInstantCookingOn", 1);
    open(station.counter, {{dish}});
    setGoing();
    game.advance(0.3);
    EXPECT_EQ(readyCount(dish) > 0, station.instant);
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryMachine, testing::ValuesIn(stations), testing::PrintToStringParamName());

} // namespace
} // namespace saltmarrow
