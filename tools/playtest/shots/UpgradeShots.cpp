/*
 * Pictures the upgrade rack, the boosts on the target screen and the auto-serve offer in the
 * kitchen. atRack and withBoosts both fill the wallet and go through openTargetScreen; atRack then
 * enters the rack with a Shopper, whose purchases the Then callbacks direct. inKitchen leaves the
 * map out and opens a level. The level and the money given to a shot settle what is locked,
 * affordable or too dear.
 */
#include "core/data/ItemsEconomy.h"
#include "playtest/KitchenSetup.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"
#include "playtest/player/Shopper.h"
#include "upgrades/Boosts.h"

namespace saltmarrow {

namespace {

using Then = std::function<void(Session&, Shopper&)>;

void openTargetScreen(Session& game, int level) {
    // Wins the levels before this one, so that its stone is next in line: for level 9, eight are
    // won and "Level 9" is tapped.
    openMapAfter(game, level - 1);
    const std::string stone = fmt::format("Level {}", level);
    scrollMapTo(game, stone);
    tapThrough(game, {stone});
}

Shot atRack(std::string name, int level, int coins, Then then = {}) {
    return {"upgrades-" + name, [=](Session& game) {
                ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(coins);
                openTargetScreen(game, level);
                Shopper shopper(game);
                shopper.enter();
                // then may be empty, in which case the rack is pictured just as the player enters
                // it.
                if (then) then(game, shopper);
                game.advance(2.5);
            }};
}

Then picking(const char* item) {
    return [item](Session&, Shopper& shopper) { shopper.pick(item); };
}

void spendAll(Session& game, Shopper& shopper) {
    const Counter counter = ItemsEconomy::level().counter();
    // Buys just what belongs to the counter of the current level, so the coins are not spent on
    // others.
    shopper.spend([counter](const Shopper::Offer& offer) { return offer.counter == counter; });
    // Leaving and entering again shows the rack as it is opened after the purchases, not as the
    // last one left it.
    shopper.leave();
    game.advance(1);
    shopper.enter();
}

Shot withBoosts(std::string name, int level, int gems, std::vector<std::string> taps) {
    return {"boosts-" + name, [=](Session& game) {
                ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(gems);
                ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK.add(3);
                for (const BoostKind& kind : boostKinds())
                    for (const Key pass : {kind.firstFreePass, kind.secondFreePass})
                        store().setInt(pass, kind.unlockLevel < level);
                openTargetScreen(game, level);
                for (const std::string& tap : taps) tapThrough(game, {tap});
            }};
}

Shot inKitchen(std::string name, bool isFirstUse, std::vector<std::string> taps) {
    return {"auto-serve-" + name, [=](Session& game) {
                skipIntroductions();
                ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(46);
                // Stored the other way round: 0 stands for a first use still to come. The boosts
                // are switched on only when it is not the first use, and all of this is in place
                // before the level opens.
                store().setInt(GameConstants::autoServeBoostFirstUse, !isFirstUse);
                for (const BoostKind& kind : boostKinds()) store().setInt(kind.onFlag, !isFirstUse);
                openLevel(game, 18);
                game.advance(12);
                for (const std::string& tap : taps) tapThrough(game, {tap});
            }};
}

// Pairs of shots differ in one amount: 1280 coins buy at level 9 where 120 are too few, and at
// level 12 the boosts are tried with 46 gems and with 8.
const Shots screens{
    atRack("hint-stove", 4, 320),
    atRack("hint-plate", 4, 320, [](Session&, Shopper& shopper) { shopper.buy("SteakStoveUpgrade"); }),
    atRack("rack1", 9, 4000, spendAll),
    atRack("rack1-finished", 10, 30'000, spendAll),
    atRack("rack2-cafe", 12, 1600),
    atRack("rack2-grill", 23, 9000, spendAll),
    atRack("rack3-breakfast", 44, 12'000, spendAll),
    atRack("rack3-street-stall", 55, 2200),
    atRack("rack4-seafood", 84, 3600),
    atRack("rack4-sweet-shop", 95, 70'000, spendAll),
    atRack("rack4-shawarma", 104, 80'000, spendAll),
    atRack("buy-stove", 9, 1280, picking("SteakStoveUpgrade")),
    atRack("buy-dish", 9, 1280, picking("SteakUpgrade")),
    atRack("buy-too-dear", 9, 120, picking("JuicerMachineUpgrade")),
    atRack("locked", 4, 120, picking("Sauce_R_Upgrade")),
    withBoosts("row", 9, 8, {"StoveInstantBoost"}),
    withBoosts("free", 5, 8, {"StoveBoost"}),
    withBoosts("buy", 12, 46, {"DoubleCoinsBoost"}),
    withBoosts("too-dear", 12, 8, {"CustomerBoost"}),
    withBoosts("locked", 6, 8, {"CustomerBoost"}),
    inKitchen("offer", true, {}),
    inKitchen("buy", false, {"AutoServe"}),
    inKitchen("on", false, {"AutoServe", "AutoServeDialog/Buy"}),
};

} // namespace

} // namespace saltmarrow
