/*
 * Sells boosts for gems over the target screen. A click hides that screen and stores the boost,
 * its price and whether it can be paid. OK closes the dialog and checks the gems again, then
 * either takes them, adds a use to the stock and switches the boost on, or opens the gem shop.
 * Closing either dialog brings the target screen back.
 */
#include "upgrades/BoostsManager.h"

#include "core/map/LevelManager.h"
#include "core/map/TargetScreens.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "meta/menu/MainMenuUI.h"
#include "services/CustomAnalytics.h"
#include "upgrades/Boosts.h"

namespace saltmarrow {

namespace {
constexpr Pop opening{1.2F, 0.2F, 1, 1.5F, Ease::OutElastic};
constexpr Pop closing{1.2F, 0.2F, 1, 0.2F};
constexpr Pop shopOpening{0.95F, 0.2F, 0.85F, 1, Ease::OutElastic};

int gems() {
    return ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get();
}
} // namespace

void BoostsManager::setBoostValues() {
    for (const Link<Boosts>& boost : boosts) boost->setBoostValues();
}

void BoostsManager::showBoostStocks() {
    for (const Link<Boosts>& boost : boosts) boost->showState();
}

void BoostsManager::clickOnBoosts(Boosts& boostItem) {
    levelManager->targetScreens->hideTargetScreen();
    boostedItem = boostItem;
    // Kept for the whole sale, so that the check, the payment and the analytics in clickOnOkButton
    // use the figure that the dialog asked.
    boostsReqCoins = boostItem.priceOfBoost();
    okBuys = buttons.offer(boostsReqCoins, gems());
    picture->sprite = boostItem.picture;
    setText(*title, boostItem.title);
    setText(*textForStatment, boostItem.textForStatemt);
    bootsDialogue->open(opening);
}

void BoostsManager::showInformation(int unlockLevel) {
    levelManager->targetScreens->hideTargetScreen();
    setText(*informationOfunlockItem, "Unlocks at Level {0}", unlockLevel);
    dialogueInformation->open(opening);
}

void BoostsManager::clickOnOkButton() {
    // Without this, an OK that arrives when the dialog is not open could buy the boost again.
    if (!bootsDialogue->isOpen()) return;
    clickOnCrossButtn(bootsDialogue);
    if (!okBuys || gems() < boostsReqCoins) {
        levelManager->mainMenuUi->openShop(ShopTab::Gems, shopOpening);
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
        return;
    }
    ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(boostsReqCoins);
    // The use has to be in the stock before boostItem runs, since switching a boost on takes one
    // from there.
    increaseBoostNumber();
    levelManager->mainMenuUi->showGems();
    SoundManager::powerUpActiveSound();
    boostedItem->boostItem();
    CustomAnalytics::spent_virtual_currency("gems", boostsReqCoins);
}

void BoostsManager::increaseBoostNumber() const {
    boostedItem->kind.stock.add(1);
}

void BoostsManager::clickOnCrossButtn(Link<Dialog> dialog) {
    if (!dialog->close(closing, [this] { levelManager->targetScreens->showTargetScreen(); })) return;
    SoundManager::buttonSound();
    SoundManager::popDownSound();
}

} // namespace saltmarrow
