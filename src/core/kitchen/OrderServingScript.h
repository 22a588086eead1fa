// The base of everything a customer can be handed: plates, glasses and the products on holders. An item sets its dish
// id and price and offers itself through GameManager::clickedOnItemForServing; if somebody wants it, it is flown over
// and then told so with onServingAction.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class OrderServingScript : public TapHandler {
public:
    /// The ingredients on a plate, in the order they were laid.
    std::vector<std::string> orderNames;
    std::string idOfProduct;
    int priceOfServingItem = 0;
    bool isDrink = false;
    /// True from the match until just before onServingAction. Meanwhile offers of it are ignored.
    bool isSentToCustomer = false;
    bool isClickable = true;
    bool isAutoServeOn = false;

    void resetProductID() { idOfProduct.clear(); }
    /// The customer has it. It is left shrunk at the order bubble, and has to come back or go.
    virtual void onServingAction() {}
    /// It was offered by hand and nobody wants it. Plates count that towards the bin.
    virtual void increaseDoubleTapCounter() {}
    virtual void autoServePowerUpisActive() {
        isClickable = false;
        isAutoServeOn = true;
    }
};

} // namespace saltmarrow
