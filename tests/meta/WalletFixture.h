// A quiet map, and what the wallet has gained since it was last looked at.
#pragma once

#include "core/map/MapFixture.h"
#include "meta/shop/Goods.h"

namespace saltmarrow {

struct Gain {
    int coins = 0, gems = 0, tickets = 0, noBurn = 0, happy = 0, instant = 0, doubleCoins = 0;

    bool operator==(const Gain&) const = default;
    Gain withBoosts(int each) const { return {coins, gems, tickets, each, each, each, each}; }
    friend std::ostream& operator<<(std::ostream& out, const Gain& gain) {
        return out << fmt::format("{} coins, {} gems, {} tickets, boosts {} {} {} {}", gain.coins, gain.gems,
                                  gain.tickets, gain.noBurn, gain.happy, gain.instant, gain.doubleCoins);
    }
};

class WalletFixture : public MapFixture {
protected:
    static constexpr double hour = 3600;

    /// A player at level 32, for whom nothing opens by itself unless `prepare` sees to it.
    void arrive(const std::function<void()>& prepare = [] {}) {
        skipFirstLaunch();
        winLevels(31);
        skipPopups();
        store().setInt(GameConstants::levelNumber, 31);
        prepare();
        openMap(game);
        game.advance(1);
        gained();
    }

    void comeBackAfter(double seconds) {
        game.restart(seconds);
        openMap(game);
        game.advance(1);
    }

    Gain gained() {
        const auto change = [this](Good good) {
            const int now = balanceOf(good).get();
            return now - std::exchange(seen[good], now);
        };
        using enum Good;
        return {change(Coins),         change(Gems),        change(Tickets),    change(NoBurn),
                change(HappyCustomer), change(InstantCook), change(DoubleCoins)};
    }

    /// Twice, as a hurried finger would.
    void tapInHaste(std::string_view name) {
        ASSERT_TRUE(game.canTap(name)) << name;
        doubleTap(name);
        game.advance(3);
    }

private:
    std::map<Good, int> seen;
};

} // namespace saltmarrow
