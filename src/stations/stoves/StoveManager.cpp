/*
 * Hands raw items to stoves and passes kitchen-wide changes on to them. An item goes to the first
 * free stove of its kind, which then runs the cooking by itself and calls back through itemIsBurnt
 * if the food is left too long. Boosts are plain flags on the stoves, which read them at their own
 * moments, so they act on later steps and do not interrupt one under way.
 */
#include "stations/stoves/StoveManager.h"

#include "core/kitchen/GameManager.h"
#include "engine/scene/Node.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/Stove.h"

#include <algorithm>

namespace saltmarrow {
namespace {

constexpr float openCoverDegrees = -20;
constexpr float openCoverTime = 0.5F;

} // namespace

Links<Stove> StoveManager::stovesOf(Food food) const {
    Links<Stove> found;
    for (const auto& stove : stoves)
        if (stove->kind == food) found.push_back(stove);
    return found;
}

void StoveManager::placeItemOnStove(CookingItem& item) {
    const auto stove = std::ranges::find_if(
        stoves, [&](const Link<Stove>& each) { return each->kind == item.kind && each->isFree(); });
    // The end of the list is tested first, since the iterator is dereferenced below. Food that is
    // cooked or burnt already is destroyed even if a stove is free.
    if (stove == stoves.end() || item.isCooked || item.isBurnt) {
        item.node().hide().destroy();
        return;
    }
    if (const Link<Node> cover = (*stove)->cover) {
        cover->rotation = openCoverDegrees;
        run(resetCover(cover));
    }
    SoundManager::itemTapSound();
    (*stove)->getItem(item);
}

// The link is taken by value so that the routine holds its own copy across the wait; the caller's
// is gone by then.
Routine StoveManager::resetCover(Link<Node> cover) {
    co_await seconds(openCoverTime);
    cover->rotation = 0;
}

void StoveManager::upgradeStoves() {
    for (const auto& stove : stoves) stove->upgradeItems();
}

void StoveManager::saveBurntPowerUp() {
    // Locked stoves get the flag too, so one that opens later has it already.
    for (const auto& stove : stoves) stove->isAutoOn = true;
}

void StoveManager::activeInstantCooking() {
    for (const auto& stove : stoves) stove->isInstantCook = true;
}

void StoveManager::itemIsBurnt(int number) {
    gameManager->setSideTargetStatus(number);
    gameManager->failBuffet(GameManager::ItemBurnt);
}

void StoveManager::doFreeStoves() {
    using enum Food;
    // Seven kinds are cleared; a stove of another kind, such as Dosa, keeps its food and goes on
    // cooking.
    for (Food food : {Fish, Patty, Egg, Ghinga, Cakes, PanCake, FishChinese})
        for (const auto& stove : stovesOf(food)) stove->doFreeStoves();
}

} // namespace saltmarrow
