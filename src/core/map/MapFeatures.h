// What the map asks of the features around it. Each feature's builder fills in its own; the rest do nothing.
#pragma once

#include <functional>

namespace saltmarrow {

enum class ShopTab { Coins, Gems, Boosts };

struct MapFeatures {
    // Upgrades and boosts.
    std::function<bool()> checkIsAllItemsUpgraded = [] { return true; };
    std::function<bool()> isAnyRecomendationAvailabe = [] { return false; };
    std::function<void()> upgradeAllITemStatus = [] {};
    /// Opens the rack of that level's world. The target screen has just been hidden.
    std::function<void(int level)> openUpgrades = [](int) {};
    std::function<void()> animateUpgradeArrow = [] {};
    std::function<void()> setBoostValues = [] {};
    /// Redraws the boost buttons after a purchase elsewhere, and switches nothing on.
    std::function<void()> showBoostStocks = [] {};
    /// Unlocks the stove boost for one free try.
    std::function<void()> offerFreeBoost = [] {};

    // Shop and rewards.
    std::function<void(ShopTab)> selectShopTab = [](ShopTab) {};
    std::function<void()> buyTickets = [] {};
    std::function<void()> showAvailabeOfferPack = [] {};
    std::function<void()> closeOfferPack = [] {};
    std::function<void()> initializeSpin = [] {};
    /// The third star of a level has been counted.
    std::function<void()> openGiftBox = [] {};
};

} // namespace saltmarrow
