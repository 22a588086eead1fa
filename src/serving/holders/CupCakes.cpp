/*
 * Keeps a stored stock of cupcakes: level start fills it if empty, a tap takes one off and sends a
 * copy to a customer, and the label and display are redrawn after both.
 */
#include "serving/holders/CupCakes.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"

namespace saltmarrow {

namespace {

constexpr Balance stock = ItemsEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME;

int refillSize() {
    // Searches down from the last stage: if 2 is the highest unlocked the refill is 23, and if
    // none is, 5.
    int stage = static_cast<int>(std::size(CupCakes::refills)) - 1;
    while (stage > 0 && !isUnlocked(GameConstants::cupCakeUpgraded, stage)) --stage;
    return CupCakes::refills[stage];
}

} // namespace

void CupCakes::DoActiveItems() {
    // Leftovers are not topped up: a stock of 2 stays 2.
    if (stock.get() == 0) stock.add(refillSize());
    showStock();
    node().setActive(isUnlockedItem());
}

void CupCakes::onTap() {
    const int waitingCustomerNumber = gameManager->isAnyCustomerWaiting();
    // Checked before the subtraction, so a tap with nobody waiting costs nothing.
    if (waitingCustomerNumber == CustomerManager::nobodyWaiting || stock.get() <= 0) return;
    ItemsEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
    showStock();
    node().bringToFront();
    gameManager->giveCupCakeToCustomer(cupcake->copy().show(), waitingCustomerNumber);
}

void CupCakes::showStock() {
    cupcakeText->text = std::to_string(stock.get());
    display->setActive(stock.get() > 0);
}

} // namespace saltmarrow
