/*
 * Maps each good to the balance in ItemsEconomy that holds it, and grants a prize by adding to
 * that balance.
 */
#include "meta/shop/Goods.h"

#include "core/data/ItemsEconomy.h"

namespace saltmarrow {

const Balance& balanceOf(Good good) {
    // The good's number is the index, so this list must keep the order of Good: InstantCook is 5,
    // the sixth entry.
    constexpr std::array balances{
        &ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME,           &ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME,
        &ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME,         &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN,
        &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK,
        &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS};
    return *balances[static_cast<std::size_t>(good)];
}

void Prize::grant() const {
    balanceOf(good).add(amount);
}

} // namespace saltmarrow
