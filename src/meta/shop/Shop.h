// The shop, on the map and in the kitchens: coin and gem packs, boosts for gems, and coins for a video.
#pragma once

#include "core/map/MapFeatures.h"
#include "meta/shop/PackSeller.h"

namespace saltmarrow {

class GameManager;
class LevelManager;

class Shop : public PackSeller {
public:
    struct Tab {
        Link<Image> button;
        Link<Node> panel;
    };
    struct BoostShelf {
        Good boost;
        Link<Label> stock;
        /// Shown while the gems cannot pay for it.
        Link<Node> disableButton;
        Link<Node> starsEffect;
    };
    struct Purse {
        Link<Label> text;
        Link<Node> icon;
    };

    static constexpr const char* videoTag = "ShopCheck";
    static constexpr int coinsValue = RemoteValues::Get_CoinsOnRewardedVideo;

    /// Exactly one of the two is set.
    Link<GameManager> gameManager;
    Link<LevelManager> levelManager;
    // The rest is empty until the shop has first been opened.
    std::vector<Tab> tabs;
    Sprite EnableButton, DisableButton;
    std::vector<BoostShelf> shelves;
    Purse coins, gems;

    static int priceOf(Good boost);

    void clickOnEnableMode(ShopTab tab);
    void showTab(ShopTab tab);
    /// Sends a player who cannot pay to the gems.
    void OnBoostClicked(std::size_t shelf);
    /// What is bought flies from its card.
    void clickOnPack(const Pack& pack, Link<Node> card);
    void clickOnGetFreeCoins(Link<Node> card);
    void RewardedVideoComplete();

    void onEnable() override { UpdateBoostValues(); }

private:
    void UpdateBoostValues();
    void UpdateEnableDisableButtons();
    void deliver(const Pack& pack) override;
    void receive(Prize prize) override;
    void flyTo(const Purse& purse);

    Link<Node> lastCard;
};

} // namespace saltmarrow
