/*
 * Sends customers to free places and matches finished dishes with what they ordered.
 * customerOnTableList keeps those being served in the order they were sent, and a clicked dish
 * goes to the first of them who wants it. serveItem books the dish at once and flies it to the
 * bubble, and only its landing lets the customer pay, adds the combo and frees the item. The rest
 * passes level-wide changes on to each character and reports served and angry customers to the
 * store and the game manager.
 */
#include "core/kitchen/CustomerManager.h"

#include "core/data/GameConstants.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/OrderServingScript.h"
#include "core/kitchen/PowerUp.h"
#include "core/kitchen/UiMAnager.h"
#include "core/screens/SoundManager.h"
#include "services/AdsManager.h"

namespace saltmarrow {

namespace {

// A served dish flies to its row of the bubble, swells and is taken.
constexpr float flyingScale = 0.5F, swollenScale = 0.65F, takenScale = 0.45F;
constexpr float flightSeconds = 0.4F, swellSeconds = 0.15F, takeSeconds = 0.1F;
// The coin it leaves there, in sizes of the row.
constexpr float coinPeakScale = 1.1F, coinRestScale = 0.75F;
constexpr float coinStepSeconds = 0.3F, coinRestSeconds = 1.3F;

} // namespace

void CustomerManager::onStart() {
    store().setInt(GameConstants::servedCustomersForEndless, 0);
}

void CustomerManager::setTotalTimeOfCustomer(int seconds) {
    for (const Link<Customer>& each : customer) each->setTimeOfCustomer(seconds);
}

bool CustomerManager::sendCustomerWithOrder(const Order& orderIDs, int task) {
    const auto chosen = std::ranges::find_if(customer, [](const auto& each) { return !each->isSent; });
    const auto place = std::ranges::find_if(customerStayPosition, [](const auto& each) { return !each->isOccupied(); });
    // Fails without changing anything when every character is out or every place is taken.
    if (chosen == customer.end() || place == customerStayPosition.end()) return false;

    // Bound to the customer itself, not to its slot in the list, so the reference survives the
    // rotation below.
    Customer& guest = **chosen;
    const bool charactersTakeTurns = gameManager->levelNumber == 1 || gameManager->levelNumber == 21;
    // The chosen character goes to the back: A, B, C becomes B, C, A, so B is considered first
    // next time.
    if (charactersTakeTurns) std::rotate(chosen, chosen + 1, customer.end());
    customerOnTableList.push_back(guest);
    guest.sendCustomerWithOrder(orderIDs, task, **place);
    return true;
}

void CustomerManager::clickedOnItem(Node& clickedItem) {
    auto* item = clickedItem.get<OrderServingScript>();
    // A dish in the air keeps its item locked until it lands, so a second click cannot serve it
    // twice.
    if (!item || item->isSentToCustomer) return;
    // Customers still walking in are on the list too, but their order is empty and matches
    // nothing.
    for (const Link<Customer>& guest : customerOnTableList) {
        if (!guest->isWaiting) continue;
        const auto entry = std::ranges::find(guest->orderID, item->idOfProduct);
        if (entry != guest->orderID.end())
            return serveItem(*guest, static_cast<int>(entry - guest->orderID.begin()), *item);
    }
    // Reached only when no waiting customer has this dish on order.
    if (!gameManager->powerUps->isAutoServeActive) item->increaseDoubleTapCounter();
}

void CustomerManager::serveItem(Customer& guest, int orderNumber, OrderServingScript& item) {
    SoundManager::itemThrowSound();
    item.isSentToCustomer = true;
    item.resetProductID();
    // Booked before the flight, so the next dish of the same kind goes to another entry or another
    // customer.
    guest.getDishesAndSet(orderNumber, item.priceOfServingItem);

    const Link<Node> row = guest.orders.at(orderNumber);
    tween(item.node().setScale(flyingScale))
        .moveWorld(row->worldPosition(), flightSeconds)
        .scale(swollenScale, swellSeconds)
        .call([this, row] {
            // The row is already hidden if the customer left during the flight; then no coin is
            // placed.
            if (row->isActive()) leaveCoinInPlaceOf(row->hide());
        })
        .scale(takenScale, takeSeconds)
        .call([this, guest = Link(guest), item = Link(item)] {
            // The item is unlocked only after its price and its drink flag have been used, and
            // onServingAction comes last, when the item is free again.
            SoundManager::itemRecieveSound();
            guest->gotFood();
            gameManager->uiManager->adComboCoins(item->priceOfServingItem, guest->node());
            dishServed(*item);
            item->isSentToCustomer = false;
            item->onServingAction();
        });
}

void CustomerManager::leaveCoinInPlaceOf(Node& row) {
    // Added beside the row, not inside it, so hiding the row does not hide the coin. It starts at
    // nothing and grows.
    Node& marker = row.parent()->addImage(coinsImage, row.position).setScale(0);
    // closeOrderBox finds the coins by this tag and destroys them.
    marker.tag = Customer::coinMarkerTag;
    // For a row at scale 0.8 the coin swells to 0.88, settles at 0.6, rests and shrinks away, 0.3
    // * 3 + 1.3 = 2.2 seconds in all.
    tween(marker)
        .scale(row.scale * coinPeakScale, coinStepSeconds)
        .scale(row.scale * coinRestScale, coinStepSeconds)
        .wait(coinRestSeconds)
        .scale(0, coinStepSeconds);
}

void CustomerManager::dishServed(const OrderServingScript& item) {
    store().add(GameConstants::dishServingCounter);
    store().add(GameConstants::dishServingCounterForAchive);
    // A drink counts as a dish as well, so it raises all four counters.
    if (!item.isDrink) return;
    store().add(GameConstants::drinkServingCounter);
    store().add(GameConstants::drinkServingCounterForAchive);
}

void CustomerManager::customerServed() {
    if (AdsManager::isBuffetMode())
        store().setInt(GameConstants::servedCustomersForEndless, ++servedCustomerforEndless);
    store().add(GameConstants::customerServingCounter);
}

void CustomerManager::customerIsAngry(int sideTargetNumber) {
    gameManager->setSideTargetStatus(sideTargetNumber);
    gameManager->countBonusAngryCustomer();
    gameManager->failBuffet(GameManager::CustomerAngry);
}

void CustomerManager::removecustomerFromList(Customer& leaving) {
    std::erase(customerOnTableList, Link(leaving));
}

// Returns a position in customerOnTableList, the number that giveCupCakeToCustomer takes. It holds
// only as long as the list does not change, since a customer who pays is removed and the later
// ones move up.
int CustomerManager::isAnyCustomerWaiting() const {
    int mostUrgent = nobodyWaiting;
    // The search starts from the level's full customer time, and on a tie the later customer wins:
    // with 30, 12 and 12 seconds left, the result is 2.
    auto leastPatience = static_cast<float>(gameManager->targetLCustomerTime);
    for (int index = 0; const Link<Customer>& guest : customerOnTableList) {
        // One whose patience has run out is leaving whatever it is given.
        if (guest->isWaiting && !guest->isTimeOut && guest->timeOfCustomer <= leastPatience) {
            leastPatience = guest->timeOfCustomer;
            mostUrgent = index;
        }
        ++index;
    }
    return mostUrgent;
}

void CustomerManager::giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber) {
    customerOnTableList.at(waitingCustomerNumber)->giveCupCakeToCustomer(cupCake);
}

void CustomerManager::activeHappyCustomerPowerUp() {
    // Set on absent characters too, for their later visits. The flag is read when a countdown
    // starts, so one already under way runs on.
    for (const Link<Customer>& each : customer) each->isAutoOn = true;
}

void CustomerManager::autoServePowerUpisActive() {
    for (const Link<Customer>& each : customer) each->autoServePowerUpisActive();
}

void CustomerManager::sendIDForTutorial(std::string_view id) {
    gameManager->sendIDForTutorial(id);
}

void CustomerManager::resetCustomer() {
    // quitCustomer does not touch this list, so it is emptied here, before the customers are sent
    // away.
    customerOnTableList.clear();
    for (const Link<Customer>& each : customer) each->resetCustomer();
}

} // namespace saltmarrow
