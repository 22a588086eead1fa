/*
 * Follows the cupcake stock from the store to the counter and on to a customer. Opening the diner
 * refills an empty stock by an amount that the upgrade keys set, so stock and keys are stored
 * first. A tap then spends one on whoever has the least time left.
 */
#include "stations/machines/MachineBench.h"

namespace saltmarrow {
namespace {

struct Cupcakes : testing::Test, MachineBench {
    static constexpr const char* stock = "TotalCupCakesOfTheGame";
};

TEST_F(Cupcakes, OnlyAnEmptyStockIsRefilledAndUpgradesRaiseTheRefill) {
    const std::tuple<int, int, const char*> cases[] = {{0, 0, "5"},  {3, 0, "3"},  {0, 1, "15"},
                                                       {0, 2, "23"}, {0, 3, "30"}, {1, 3, "1"}};
    for (const auto& [left, stage, shown] : cases) {
        store().setInt(stock, left);
        store().setInt(keyOf("UPGRADED_CUP_CAKE_", stage), 1);
        open(Counter::Diner);
        EXPECT_EQ(game.textOf("CupcakeCount"), shown);
        EXPECT_EQ(std::to_string(store().getInt(stock)), shown);
    }
}

TEST_F(Cupcakes, TheLastOneGoesToTheMostImpatientCustomer) {
    store().setInt(stock, 1);
    open(Counter::Diner, {{"A1", "A1", "A1"}, {"A1"}});
    game.tap("CupCakes");
    EXPECT_EQ(store().getInt(stock), 1) << "nobody is waiting yet";

    awaitOrder(2);
    game.advance(2);
    const float patient = customer(0).timeOfCustomer;
    ASSERT_LT(customer(1).timeOfCustomer, patient);
    game.tap("CupCakes");
    // The first tap took the last cupcake, so this one must change nothing: the count stays at 0
    // and the sound is heard once.
    game.tap("CupCakes");
    game.advance(1);
    EXPECT_GT(customer(1).timeOfCustomer, patient);
    EXPECT_LT(customer(0).timeOfCustomer, patient);
    EXPECT_EQ(game.textOf("CupcakeCount"), "0");
    EXPECT_EQ(timesHeard("sparckles"), 1);
    EXPECT_FALSE(game.shows("Cupcake"));
}

} // namespace
} // namespace saltmarrow
