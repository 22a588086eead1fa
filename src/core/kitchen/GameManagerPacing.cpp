// The pace of customers: the first few come by the clock, and then one for each who leaves.
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/UiMAnager.h"
#include "services/AdsManager.h"

namespace saltmarrow {

namespace {

constexpr double waitsBeforeFirstCustomers[GameManager::customersAtOnce] = {3, 5, 7, 9};
constexpr double secondsToEndCheck = 2;
constexpr double secondsBetweenBuffetCustomers = 3;

} // namespace

bool GameManager::hasTutorialPace() const {
    return subLevelNumber == 0 && (levelNumber == 1 || levelNumber == 11 || levelNumber == 41 || levelNumber == 81);
}

void GameManager::sendFirstCustomers(int count) {
    restart(firstCustomers, sendCustomersInTurn(count));
}

Routine GameManager::sendCustomersInTurn(int count) {
    for (int index = 0; index < count; ++index) {
        co_await seconds(waitsBeforeFirstCustomers[index]);
        commonThingsOnCustomerSend();
    }
}

bool GameManager::isSendingStopped() const {
    return isTimeOut || sideTargetStatus || isGameCompleted;
}

void GameManager::sendNextCustomer() {
    if (isSendingStopped()) return;
    if (AdsManager::isBuffetMode()) return commonThingsOnCustomerSendBuffetSystem();
    ++customersInOut;
    commonThingsOnCustomerSend();
}

const Order& GameManager::prePareOrder() const {
    // Extra customers count back from the last order, which in a very short level goes below the first.
    const int count = static_cast<int>(orders.size());
    return orders[(customerCounter % count + count) % count];
}

const Order& GameManager::prePareOrderForBuffet() const {
    return orders.at(rng().range(1, static_cast<int>(orders.size()) - 1));
}

void GameManager::commonThingsOnCustomerSend() {
    if (isSendingStopped()) return;
    if (customerCounter < totalCustomersOfLevel && !orders.empty()) {
        const bool placed = customerManager->sendCustomerWithOrder(prePareOrder(), currentTask);
        if (placed) uiManager->descreaseCustomerCounter();
        if (placed || AdsManager::isBuffetMode()) ++customerCounter;
    } else if (isBonusLevel()) {
        customerCounter = 0;
        sendFirstCustomers(customersAtOnce);
    }
    if (!isBonusLevel()) commonThingsOnGameComplete(secondsToEndCheck);
}

// Every departure starts one more of these chains, so a buffet's places fill ever sooner.
void GameManager::commonThingsOnCustomerSendBuffetSystem() {
    if (isSendingStopped()) return;
    after(secondsBetweenBuffetCustomers, [this] { commonThingsOnCustomerSendBuffetSystem(); });
    customerManager->sendCustomerWithOrder(prePareOrderForBuffet(), currentTask);
}

} // namespace saltmarrow
