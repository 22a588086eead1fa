/*
 * Sells boosts for gems, hands out packs and prizes, and pays coins for a watched video. Balances
 * change first and the display follows, because the shop's labels and the locks on its boosts are
 * read from balanceOf. A click on a pack or on the video leaves its card in lastCard, and flyTo
 * later starts the icons from there. As just one of gameManager and levelManager is set, counters
 * outside the shop are redrawn through whichever is there.
 */
#include "meta/shop/Shop.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/map/LevelManager.h"
#include "core/map/TargetScreens.h"
#include "core/screens/Rewards.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/MainMenuUI.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
struct BoostOnSale {
    Good boost;
    int gems;
    const char* event;
};

// The prices are compile-time constants. A boost that goes on a shelf needs a row here, because
// saleOf dereferences what it finds without a fallback.
constexpr std::array<BoostOnSale, 4> boostsOnSale{{
    {Good::NoBurn, RemoteValues::Get_NoBurnBoost, "noburn_boost_purchased"},
    {Good::HappyCustomer, RemoteValues::Get_HappyCustomerBoost, "cutomer_boost_purchased"},
    {Good::InstantCook, RemoteValues::Get_InstantCookBoost, "instantcook_boost_purchased"},
    {Good::DoubleCoins, RemoteValues::Get_DoubleCoinsBoostPrice, "doublecoin_boost_purchased"},
}};

const BoostOnSale& saleOf(Good boost) {
    return *std::ranges::find(boostsOnSale, boost, &BoostOnSale::boost);
}

// Holding exactly the price is enough: a boost at 5 gems can be bought with 5, not with 4. The
// lock on a shelf and the purchase itself both ask here, so they agree.
bool canAfford(Good boost) {
    return balanceOf(Good::Gems).get() >= saleOf(boost).gems;
}

// The labels are empty until the shop has first been opened, hence the check.
void showAmount(const Link<Label>& label, Good good) {
    if (label) label->text = std::to_string(balanceOf(good).get());
}
} // namespace

int Shop::priceOf(Good boost) {
    return saleOf(boost).gems;
}

void Shop::UpdateBoostValues() {
    showAmount(coins.text, Good::Coins);
    showAmount(gems.text, Good::Gems);
    for (const BoostShelf& shelf : shelves) showAmount(shelf.stock, shelf.boost);
    UpdateEnableDisableButtons();
}

void Shop::UpdateEnableDisableButtons() {
    for (const BoostShelf& shelf : shelves) shelf.disableButton->setActive(!canAfford(shelf.boost));
}

void Shop::clickOnEnableMode(ShopTab tab) {
    showTab(tab);
    SoundManager::buttonSound();
}

void Shop::showTab(ShopTab tab) {
    // The position in tabs is compared with the number of the ShopTab, so tabs must be filled in
    // the order of that enum.
    for (int number = 0; const Tab& each : tabs) {
        const bool chosen = number++ == static_cast<int>(tab);
        each.button->sprite = chosen ? DisableButton : EnableButton;
        each.panel->setActive(chosen);
    }
}

void Shop::OnBoostClicked(std::size_t shelf) {
    // An index past the last shelf throws here, which also makes the unchecked index further down
    // valid.
    const BoostOnSale& sale = saleOf(shelves.at(shelf).boost);
    if (!canAfford(sale.boost)) return clickOnEnableMode(ShopTab::Gems);

    // Comes after canAfford, so that this purchase cannot take the gems below zero.
    balanceOf(Good::Gems).subtract(sale.gems);
    balanceOf(sale.boost).add(1);
    UpdateBoostValues();
    gameManager ? gameManager->showGems() : levelManager->mainMenuUi->showGems();
    // The target screen may be waiting under the shop.
    if (levelManager) levelManager->features.showBoostStocks();
    CustomAnalytics::logDesignEvent(sale.event);
    // An effect still shown from the last purchase is hidden first, so that show() starts from a
    // hidden one.
    shelves[shelf].starsEffect->hide().show();
    SoundManager::buttonSound();
}

void Shop::clickOnPack(const Pack& pack, Link<Node> card) {
    lastCard = card;
    buy(pack);
}

void Shop::clickOnGetFreeCoins(Link<Node> card) {
    lastCard = card;
    // Marks the video as the shop's own and must be set before it is shown: RewardedVideoComplete
    // pays nothing when it finds another tag.
    GameConstants::checkForWatchVideo() = videoTag;
    SoundManager::buttonSound();
    logDebug("Reward Given after watch Video");
    AdsUtility::showRewardedVideo();
}

void Shop::RewardedVideoComplete() {
    logDebug("rewardOnRewardedVideo reward Given ");
    if (GameConstants::checkForWatchVideo() != videoTag) return;
    logDebug("Current Coins {} {}", balanceOf(Good::Coins).get(), coinsValue);
    balanceOf(Good::Coins).add(coinsValue);
    gameManager ? gameManager->showCoins() : levelManager->mainMenuUi->showCoins();
    UpdateBoostValues();
    flyTo(coins);
    SoundManager::coinsAddSound();
}

void Shop::deliver(const Pack& pack) {
    // For these packs nothing is granted, redrawn or logged here.
    if (pack == packs::promotion || pack == packs::BuffetSystemTickets || pack.isAmong(packs::timedOffers)) return;
    grant(pack);
    UpdateBoostValues();
    // In a kitchen the work ends with the grant: the level number to log and the offer to close
    // are both reached through levelManager.
    if (!levelManager) return;
    logPurchase(pack, levelManager->targetScreens->levelNumber);
    if (pack.isAmong(packs::offerPacks)) levelManager->features.closeOfferPack();
}

// Every prize is granted, but just coins and gems have a counter to redraw, icons to fly and an
// event to log.
void Shop::receive(Prize prize) {
    prize.grant();
    if (prize.good == Good::Coins) {
        gameManager ? gameManager->showCoins() : levelManager->mainMenuUi->showCoinsWithAnimation();
        flyTo(coins);
        CustomAnalytics::earn_virtual_currency("coins", prize.amount);
    } else if (prize.good == Good::Gems) {
        gameManager ? gameManager->showGems() : levelManager->mainMenuUi->showGemswithAnimation();
        flyTo(gems);
        CustomAnalytics::earn_virtual_currency("gems", prize.amount);
    }
}

void Shop::flyTo(const Purse& purse) {
    // Without a visible card the icons have no place to start from. Skipping them costs the player
    // nothing, since the balance has already changed.
    if (!lastCard || !lastCard->isShown()) return;
    flyToCounter(*this, {.icon = purse.icon->image().sprite,
                         .from = lastCard->worldPosition(),
                         .counter = purse.icon,
                         .count = 8,
                         .seconds = 1,
                         .delay = 0.2F});
}

} // namespace saltmarrow
