/*
 * Prices loose buns by upgrade stage and, on a tap, hands the plate manager a portion with the
 * price stored at that moment and the bun's current picture.
 */
#include "serving/addons/Bun.h"

#include "core/data/GameConstants.h"
#include "core/data/ItemsEconomy.h"
#include "serving/plates/PlateManager.h"

namespace saltmarrow {

namespace {

constexpr std::array pattyBunPriceByStage{5, 8, 10};

} // namespace

void Bun::upgradeItem() {
    if (kind != Kind::PattyBun) return;
    // Stages are tried in rising order without stopping, so the highest unlocked one wins: with 1
    // and 2 open, 5 is set and then overwritten by 8.
    for (std::size_t stage = 0; stage < pattyBunPriceByStage.size(); ++stage) {
        if (!isUnlocked(GameConstants::meatPattyUpgraded, static_cast<int>(stage) + 1)) continue;
        ItemsEconomy::PRICE_OF_PATTY_BUN.set(pattyBunPriceByStage[stage]);
        bunImages = upgradedBunImage[stage];
    }
}

void Bun::onTap() {
    if (!isClickable) return;
    if (kind == Kind::SausagesBun)
        plateManager->placeSausageBun({"V-P", ItemsEconomy::PRICE_OF_HOT_DOG.get(), bunImages});
    else
        plateManager->placePattyBun({"V-T", ItemsEconomy::PRICE_OF_PATTY_BUN.get(), bunImages});
}

void BunManager::upgradeBuns() {
    for (const Link<Bun>& bun : buns) bun->upgradeItem();
}

} // namespace saltmarrow
