// The foot of a dialog that sells something: one button to pay, or what is missing and a button that leads to the shop.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

struct PurchaseButtons {
    Link<Node> buyButton, shopButton, freeButton;
    Link<Label> priceText;
    Link<Node> moreCoinsRequiredObject;
    Link<Label> textOfInformation;

    /// True when the player can pay.
    bool offer(int price, int balance) const {
        const bool canPay = balance >= price;
        buyButton->setActive(canPay && price > 0);
        freeButton->setActive(price == 0);
        shopButton->setActive(!canPay);
        moreCoinsRequiredObject->setActive(!canPay);
        priceText->text = std::to_string(price);
        textOfInformation->text = std::to_string(price - balance);
        return canPay;
    }
};

} // namespace saltmarrow
