// The things that packs and rewards are made of.
#pragma once

#include <array>

namespace saltmarrow {

struct Balance;

enum class Good { Coins, Gems, Tickets, NoBurn, HappyCustomer, InstantCook, DoubleCoins };

inline constexpr std::array boostGoods{Good::NoBurn, Good::HappyCustomer, Good::InstantCook, Good::DoubleCoins};

const Balance& balanceOf(Good good);

struct Prize {
    Good good = Good::Coins;
    int amount = 0;

    void grant() const;
};

} // namespace saltmarrow
