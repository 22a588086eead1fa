/*
 * Checks the store's balances against each other and the coins spent against the upgrades owned.
 * Since a key may have been had at different prices, listPrices gathers a lowest and a highest
 * price for each, and checkPurchases adds these up over the keys that are set.
 */
#include "playtest/Books.h"

#include "core/data/ItemsEconomy.h"
#include "engine/Engine.h"
#include "upgrades/UpgradeCatalogue.h"

#include <limits>

namespace saltmarrow::books {
namespace {

/// A stage key's price is a range: a trial may make it free, and some items share their keys.
struct Price {
    // The bounds start crossed over, so the first allow() sets both. A key allowed 100, 150 and 0
    // ends as 0 to 150.
    long least = std::numeric_limits<int>::max();
    long most = 0;

    void allow(long coins) { *this = {std::min(least, coins), std::max(most, coins)}; }
};

std::map<std::string, Price> listPrices() {
    std::map<std::string, Price> prices;
    for (int counter = 0; counter < counterCount; ++counter) {
        for (const UpgradeKind& kind : upgradesOf(static_cast<Counter>(counter))) {
            for (int stage = 1; stage < kind.lastStage(); ++stage) {
                Price& price = prices[keyOf(kind.prefix, stage)];
                price.allow(kind.prices[stage - 1]);
                // The companion key is set along with the main one, which already carries the
                // price.
                if (kind.companionPrefix) prices[keyOf(kind.companionPrefix, stage)].allow(0);
                // Only the first stage can come from a trial.
                if (stage > 1 || kind.trial.level == 0) continue;
                price.allow(0);
                if (kind.trial.price == UpgradeTrial::Price::AllButSome) price.allow(std::numeric_limits<int>::max());
            }
        }
    }
    return prices;
}

} // namespace

void checkBalances() {
    using namespace GameConstants;
    for (Key key : {totalCoins, totalGems, totalEnergy, totalTickets, totalCupCakes, numberOfNoBurnBoosts,
                    numberOfInstantCookBoosts, numberOfCustomerBoosts, numberOfDoubleCoinsBoosts,
                    numberOfAutoServeCustomerBoosts})
        if (store().getInt(key) < 0) throw Error("the balance '{}' is {}", key, store().getInt(key));

    const int coins = store().getInt(totalCoins), earned = store().getInt(totalEarnedCoins),
              spent = store().getInt(SpentTotalCoins);
    if (coins != earned - spent)
        throw Error("{} coins were earned and {} spent, but {} are left", earned, spent, coins);
}

void checkPurchases() {
    // The price list does not depend on the save, so it is built once.
    static const std::map<std::string, Price> prices = listPrices();
    long least = 0, most = 0;
    for (const auto& [key, price] : prices)
        if (store().isSet(key)) least += price.least, most += price.most;
    // Owning keys worth 0 to 150 and 200 to 200 allows anything from 200 to 350.
    const int spent = store().getInt(GameConstants::SpentTotalCoins);
    if (spent < least || spent > most)
        throw Error("{} coins were spent on upgrades worth {} to {}", spent, least, most);
}

} // namespace saltmarrow::books
