/*
 * Runs the auto-serve button in a level, from the tap to the running boost. A tap leads to the
 * free offer, the unlock notice, a boost from stock or a purchase dialogue, in that order of
 * precedence. The dialogue pauses the game, and both confirming and dismissing go through
 * clickOnCrossButtonOfDialogue, which sets time going again. Stock and gems are read from
 * ItemsEconomy when needed, while okBuys keeps the answer given when the dialogue opened.
 */
#include "upgrades/AutoServeCustomerBoost.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/PowerUp.h"
#include "core/kitchen/Tutorial.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
constexpr Pop opening{1.2F, 0.2F, 1, 1.2F, Ease::OutElastic};
constexpr Pop slowOpening{1.2F, 0.2F, 1, 1.5F, Ease::OutElastic};
constexpr Pop closing{1.2F, 0.2F, 1, 0.2F};
constexpr const Balance& stock = ItemsEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER;

int gems() {
    return ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get();
}
} // namespace

void AutoServeCustomerBoost::onStart() {
    textForNumberOfBoosts->text = stock.get() > 0 ? std::to_string(stock.get()) : "+";
    // The unlock is stored, so it outlives the level: once level 18 has been started, a replay of
    // level 5 still finds the flag set.
    if (ItemsEconomy::level().levelNumber >= unlockLevel)
        store().setInt(GameConstants::isautoServeCustomersUnlocked, 1);
    isUnlocked = store().isSet(GameConstants::isautoServeCustomersUnlocked);
    button->setActive(isUnlocked);
    // The first-use key is consulted only after the unlock, so a locked boost does not touch it.
    isFreeForUse = isUnlocked && store().firstTime(GameConstants::autoServeBoostFirstUse);
    HighlightBG->setActive(isFreeForUse);
}

void AutoServeCustomerBoost::clickOnPowerUp() {
    SoundManager::buttonSound();
    // Comes before the stock check, so the free offer is made even to a player who owns boosts.
    if (isFreeForUse) return FreeBoost();
    SoundManager::popDownSound();
    if (!isUnlocked) return showInformation();
    // Without this, a second tap would spend another boost while one is running.
    if (powerUp->isAutoServeActive) return;
    stock.get() > 0 ? boostItem() : openDialogue(opening);
}

void AutoServeCustomerBoost::FreeBoost() {
    isFreeForUse = false;
    HighlightBG->hide();
    // Must be set before openDialogue, which hands the price to the buttons.
    priceOfPowerUp = 0;
    openDialogue(slowOpening);
    SoundManager::powerUpActiveSound();
    CustomAnalytics::spent_virtual_currency("gems", 0);
}

void AutoServeCustomerBoost::showInformation() {
    Tutorial::offTutorial();
    setText(*infoText, "Unlocks at Level {0}", unlockLevel);
    infoDialogue->open(opening);
}

void AutoServeCustomerBoost::openDialogue(Pop pop) {
    // Keeps whether OK buys at this price; clickOnOkButton acts on it later.
    okBuys = buttons.offer(priceOfPowerUp, gems());
    buyDialogue->openAndPause(pop);
}

void AutoServeCustomerBoost::clickOnOkButton() {
    if (!buyDialogue->isOpen()) return;
    Tutorial::offTutorial();
    // Closing comes before the payment is decided, so the clock runs again whether the shop opens
    // or the boost starts.
    clickOnCrossButtonOfDialogue();
    GameManager& kitchen = *powerUp->gameManager;
    // Gems are counted again because the balance may have changed since the offer. At a price of
    // 20, a player with 15 is sent to the shop and pays nothing; at a price of 0 the gem test lets
    // everyone with no debt through.
    if (!okBuys || gems() < priceOfPowerUp) {
        kitchen.shopDialogue->open(slowOpening);
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
        return;
    }
    ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfPowerUp);
    kitchen.showGems();
    SoundManager::powerUpActiveSound();
    boostItem();
    CustomAnalytics::spent_virtual_currency("gems", priceOfPowerUp);
}

bool AutoServeCustomerBoost::clickOnCrossButtn(Dialog& dialog) {
    // A dialogue that is closing already gives false, which spares the sounds and tells the caller
    // to do nothing more.
    if (!dialog.close(closing)) return false;
    SoundManager::buttonSound();
    SoundManager::popDownSound();
    return true;
}

void AutoServeCustomerBoost::clickOnCrossButtonOfDialogue() {
    // Time is restored only by the click that closed the dialogue, so a repeated one cannot undo a
    // pause set since.
    if (clickOnCrossButtn(*buyDialogue)) gameClock().timeScale = 1;
}

void AutoServeCustomerBoost::boostItem() {
    // A boost bought with gems is not booked into the stock first, so an empty stock stays at 0; a
    // stock of 3 becomes 2.
    if (stock.get() > 0) stock.subtract(1);
    powerUp->autoServePowerUpisActive();
    powerUp->clickOnAutoServePowerUp();
    onMark->show();
    counter->hide();
    CustomAnalytics::logDesignEvent("auto_customer_boost_purchased");
}

// Clears both the running state and the stored flag. Nothing goes back into the stock.
void AutoServeCustomerBoost::unBoostItem() {
    powerUp->isAutoServeActive = false;
    store().setInt(GameConstants::autoServeCustomers, 0);
    sparkles->hide();
}

} // namespace saltmarrow
