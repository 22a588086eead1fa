// Sends customers to the free places at the counter, and matches every offered dish against their orders.
#pragma once

#include "core/data/LevelRecord.h"
#include "engine/Engine.h"

namespace saltmarrow {

class Customer;
class CustomerStayPosition;
class GameManager;
class OrderServingScript;

class CustomerManager : public Component {
public:
    /// What isAnyCustomerWaiting answers when nobody is.
    static constexpr int nobodyWaiting = 10;

    Link<GameManager> gameManager;
    /// Both in the order they are chosen.
    Links<CustomerStayPosition> customerStayPosition;
    Links<Customer> customer;
    /// Those who have a place and have not paid yet, earliest first.
    Links<Customer> customerOnTableList;
    Sprite coinsImage;

    void onStart() override;
    void setTotalTimeOfCustomer(int seconds);
    /// False when every character or every place is taken.
    bool sendCustomerWithOrder(const Order& orderIDs, int task);
    /// Gives an item to the earliest customer who is waiting for its dish.
    void clickedOnItem(Node& clickedItem);
    /// The place in `customerOnTableList` of whoever has the least patience left.
    int isAnyCustomerWaiting() const;
    void giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber);
    void activeHappyCustomerPowerUp();
    void autoServePowerUpisActive();
    void sendIDForTutorial(std::string_view id);
    /// Sends everybody away.
    void resetCustomer();

    // Told by the customers.
    void customerServed();
    void customerIsAngry(int sideTargetNumber);
    void removecustomerFromList(Customer& leaving);

private:
    void serveItem(Customer& guest, int orderNumber, OrderServingScript& item);
    void leaveCoinInPlaceOf(Node& row);
    static void dishServed(const OrderServingScript& item);

    int servedCustomerforEndless = 0;
};

} // namespace saltmarrow
