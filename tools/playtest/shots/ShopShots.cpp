/*
 * Pictures the shop, the offers and the daily rewards over one and the same map. onMap builds a
 * save with 31 levels won and popups silenced, lets prepare switch on what the shot is about,
 * opens the map and follows the taps. The small functions in between are such preparations, and
 * everyPack makes one shot for each pack in the two lists. Shots differ in their preparation, taps
 * and final wait, not in how the map is reached.
 */
#include "core/data/GameConstants.h"
#include "meta/shop/Packs.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"

namespace saltmarrow {

namespace {
using Taps = std::vector<std::string>;

void tapAll(Session& game, const Taps& taps) {
    for (const std::string& tap : taps) tapThrough(game, {tap});
}

/// From the map of a player at level 32, after `prepare` has changed the quiet save.
Shot onMap(
    std::string name, Taps taps, std::function<void()> prepare = [] {}, double wait = 0) {
    return {std::move(name), [=](Session& game) {
                skipFirstLaunch();
                winLevels(31);
                skipPopups();
                store().setInt(GameConstants::levelNumber, 31);
                for (const Prize prize : {Prize{Good::Coins, 2450}, {Good::Gems, 28}, {Good::NoBurn, 2}}) prize.grant();
                // Must come after skipPopups and the grants, so that its changes override the
                // quiet defaults, and before openMap, so that the map starts from them.
                prepare();
                openMap(game);
                game.advance(1.5);
                tapAll(game, taps);
                // Extra time after the last tap, for results that take a while: the wheel gets 10
                // seconds to stop on its prize.
                game.advance(wait);
            }};
}

// The closure keeps its own copies of key and value, as it runs long after this call has returned.
std::function<void()> sets(std::string key, int value) {
    return [=] { store().setInt(key, value); };
}

std::function<void()> forgets(std::string key) {
    return [=] { store().deleteKey(key); };
}

void onFourthDay() {
    store().setInt("CurrentDay", 4);
    store().deleteKey(GameConstants::dailySpinInMiliSecondsToStore);
}

void earnThirdStar() {
    // Level 32 is the one after the 31 that onMap has won. The key is put together in two steps,
    // and both must match the way the game builds it.
    store().setInt(keyOf(keyOf(GameConstants::levelNumber, GameConstants::subLevels), 32), 3);
}

void startEveryOffer() {
    store().setInt("IsRemoteInAppStarted", 1);
    // Needs at least three timed offers, as first(3) does not check. "Buttoon" is part of the
    // stored key, so its spelling has to stay the same here and in everyPack.
    for (const Pack& offer : std::span(packs::timedOffers).first(3)) store().setInt(keyOf("Buttoon", offer.sku), 1);
}

std::vector<Shot> everyPack() {
    std::vector<Shot> shots;
    shots.reserve(packs::offerPacks.size() + packs::timedOffers.size());
    for (const Pack& pack : packs::offerPacks)
        shots.push_back(onMap(fmt::format("offer-{}", pack.sku), {"Offer"}, [&pack] {
            // Marks every other pack as sold, which leaves this one for the "Offer" button to
            // bring up. pack is held by reference, so the list must outlive the shots.
            for (const Pack& other : packs::offerPacks) store().setInt(other.soldFlag, other == pack ? 0 : 1);
        }));
    for (const Pack& offer : packs::timedOffers)
        shots.push_back(onMap(fmt::format("offer-timed-{}", offer.sku), {std::string(offer.sku)}, [&offer] {
            // Same approach as above, but each timed offer has its own button, named by its sku,
            // which has to be started as well.
            for (const Pack& other : packs::timedOffers) store().setInt(other.soldFlag, other == offer ? 0 : 1);
            store().setInt(keyOf("Buttoon", offer.sku), 1);
        }));
    return shots;
}

const Shots packShots{everyPack()};
const Shots screens{
    onMap("shop-coins", {"Shop"}),
    onMap("shop-gems", {"Wallet/Gems"}),
    onMap("shop-boosts", {"Shop", "BoostsTab"}),
    onMap("shop-store-sheet", {"Shop", "coinPackOf3000"}),
    onMap("offer-buttons", {}, startEveryOffer),
    onMap("offer-boosts", {"Gift"}),
    onMap("offer-promotion", {"PromotionButton"}, startEveryOffer),
    onMap("offer-store-sheet", {"PromotionButton", "Promotion/Buy"}, startEveryOffer),
    onMap("reward-calendar", {}, onFourthDay),
    onMap("reward-calendar-claimed", {"Claim"}, onFourthDay),
    onMap("reward-wheel-tutorial", {}, sets(GameConstants::SpinWheelTutorial, 0)),
    onMap("reward-wheel-invitation", {"Wheel"}, sets(GameConstants::SpinWheelTutorial, 2)),
    onMap("reward-wheel", {"Wheel"}),
    onMap(
        "reward-wheel-prize", {"Wheel", "Spin"}, [] {}, 10),
    onMap("reward-gift", {}, earnThirdStar),
    onMap("reward-gift-open", {"Box"}, earnThirdStar),
    onMap("reward-delivery", {"DeliveryTimer"}),
    onMap("reward-delivery-mega", {"DeliveryTimer", "Mega"}),
    onMap("reward-delivered", {}, forgets(GameConstants::subscriptionInMiliSecondsToStore)),
};
} // namespace

} // namespace saltmarrow
