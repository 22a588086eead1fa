// The one gateway to prices, times, currencies and boost stocks, and the keeper of the chosen level's record.
#pragma once

#include "core/data/GameConstants.h"
#include "core/data/LevelRecord.h"
#include "core/data/PricesAndTimes.h"

namespace saltmarrow {

/// Something the player owns a number of. It never falls below 0 and never overflows.
struct Balance {
    Key key = nullptr;
    void (*afterAdding)(int amount) = nullptr;
    void (*afterSpending)(int amount) = nullptr;

    int get() const;
    void add(int amount) const;
    void subtract(int amount) const;
};

struct ItemsEconomy : PricesAndTimes {
    static const Balance SET_GET_TOTAL_COINS_OF_GAME;
    static const Balance SET_GET_TOTAL_GEMS_OF_GAME;
    static const Balance SET_GET_TOTAL_ENERGY_OF_GAME;
    static constexpr Balance SET_GET_TOTAL_TICKETS_OF_GAME{GameConstants::totalTickets};
    static constexpr Balance SET_GET_TOTAL_CUPCAKE_OF_GAME{GameConstants::totalCupCakes};
    static constexpr Balance SET_GET_TOTAL_SERVERCUSTOMERS_OF_GAME{GameConstants::totalCustomersServed};
    static constexpr Balance SET_GET_TOTAL_BOOST_NO_BURN{GameConstants::numberOfNoBurnBoosts};
    static constexpr Balance SET_GET_TOTAL_BOOST_INSTANT_COOK{GameConstants::numberOfInstantCookBoosts};
    static constexpr Balance SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY{GameConstants::numberOfCustomerBoosts};
    static constexpr Balance SET_GET_TOTAL_BOOST_DOUBLE_COINS{GameConstants::numberOfDoubleCoinsBoosts};
    static constexpr Balance SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER{GameConstants::numberOfAutoServeCustomerBoosts};
    static constexpr StoredValue GET_KEYS{GameConstants::keyValue};

    static void SUBTRACT_TOTAL_COINS_OF_GAME(int coins) { SET_GET_TOTAL_COINS_OF_GAME.subtract(coins); }
    static void SUBTRACT_TOTAL_GEMS_OF_GAME(int gems) { SET_GET_TOTAL_GEMS_OF_GAME.subtract(gems); }
    static void SUBTRACT_TOTAL_ENERGY_OF_GAME(int energy) { SET_GET_TOTAL_ENERGY_OF_GAME.subtract(energy); }
    static void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int count) { SET_GET_TOTAL_CUPCAKE_OF_GAME.subtract(count); }
    static void SUBTRACT_TOTAL_BOOST_NO_BURN(int count) { SET_GET_TOTAL_BOOST_NO_BURN.subtract(count); }
    static void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int count) { SET_GET_TOTAL_BOOST_INSTANT_COOK.subtract(count); }
    static void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int count) {
        SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY.subtract(count);
    }
    static void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int count) { SET_GET_TOTAL_BOOST_DOUBLE_COINS.subtract(count); }
    static void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int count) {
        SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER.subtract(count);
    }

    /// Customers served in the last run of buffet table 1, 2, 3 and 4.
    static constexpr StoredValue CUSTOMER_SERVED_TABLE1{GameConstants::customerServedTable1};
    static constexpr StoredValue CUSTOMER_SERVED_TABLE2{GameConstants::customerServedTable2};
    static constexpr StoredValue CUSTOMER_SERVED_TABLE3{GameConstants::customerServedTable3};
    static constexpr StoredValue CUSTOMER_SERVED_TABLE4{GameConstants::customerServedTable4};
    static constexpr StoredValue CUSTOMER_SERVED_TABLE[] = {CUSTOMER_SERVED_TABLE1, CUSTOMER_SERVED_TABLE2,
                                                            CUSTOMER_SERVED_TABLE3, CUSTOMER_SERVED_TABLE4};

    // The side rule that each mistake breaks.
    static constexpr int burnStatusNumber = 1;
    static constexpr int binStatusNumber = 2;
    static constexpr int customerAngryStatusNumber = 3;

    static constexpr int SpinwheelAfterLevel = 3;

    /// The figure on the video button of a lost level; 2 stands for "2x Coins".
    static int coinsForWatchVideo(int coinsEarned);

    /// The level last chosen. The kitchen plays whatever it holds.
    static LevelRecord& level();
    /// Chooses a sub-level (counted from 1). When it cannot be read, that is logged and the record stays as it was.
    static bool initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);
};

} // namespace saltmarrow
