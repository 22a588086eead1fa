/*
 * Pins down the arithmetic of balances, prices and the video reward at their edges. The tests that
 * touch stored values open a Session first and then work through the shared ItemsEconomy objects,
 * so one balance can affect another: spending coins changes the gems.
 */
#include "core/data/ItemsEconomy.h"

#include "playtest/Session.h"

#include <gtest/gtest.h>

#include <limits>

namespace saltmarrow {

namespace {

const Balance& coins = ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME;

TEST(ItemsEconomy, ABalanceStopsAtZeroAndAtTheLargestInteger) {
    Session game;
    constexpr int most = std::numeric_limits<int>::max();
    for (const Balance& balance :
         {coins, ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME, ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN}) {
        balance.add(10);
        balance.add(-50);
        EXPECT_EQ(balance.get(), 0);
        balance.subtract(3);
        balance.add(1);
        EXPECT_EQ(balance.get(), 1);
        // The balance holds 1 here, so a plain int addition would overflow.
        balance.add(most);
        EXPECT_EQ(balance.get(), most);
    }
}

TEST(ItemsEconomy, SpendingEightyThousandCoinsIsRewardedOnce) {
    Session game;
    coins.add(200'000);
    // The total spent counts, not a single purchase: 79,999 gives nothing, one more coin reaches
    // 80,000 and brings 5 gems, and a further 90,000 adds none.
    for (const auto& [spent, gems] : {std::pair{79'999, 0}, {1, 5}, {90'000, 5}}) {
        coins.subtract(spent);
        EXPECT_EQ(ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get(), gems);
    }
    EXPECT_EQ(coins.get(), 30'000);
}

TEST(ItemsEconomy, APriceStartsFromTheDataAndKeepsItsChangeOverARestart) {
    Session game;
    const int start = ItemsEconomy::PRICE_OF_FISH.get();
    EXPECT_GT(start, 0);
    ItemsEconomy::PRICE_OF_FISH.set(start + 2);
    game.restart();
    // The key is spelled out because a saved price is found only under this exact text.
    EXPECT_EQ(store().getInt("priceOfSausages"), start + 2);
    EXPECT_EQ(ItemsEconomy::PRICE_OF_FISH.get(), start + 2);
}

TEST(ItemsEconomy, TheVideoOfALostLevelDoublesOrTopsUp) {
    // Both sides of the limits are tried: 501 is topped up by 499 to 1000, and 1001 by 499 to
    // 1500, while exactly 1000 or 2000 gets 0.
    for (const auto& [earned, shown] : {std::pair{500, 2}, {501, 499}, {1000, 0}, {1001, 499}, {2000, 0}, {2001, 100}})
        EXPECT_EQ(ItemsEconomy::coinsForWatchVideo(earned), shown) << earned;
}

} // namespace

} // namespace saltmarrow
