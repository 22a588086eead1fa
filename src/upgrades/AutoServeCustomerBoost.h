// The boost button inside a level. While its boost is on, whatever is ready serves itself.
#pragma once

#include "core/screens/Dialog.h"
#include "upgrades/PurchaseButtons.h"

namespace saltmarrow {

class PowerUp;

class AutoServeCustomerBoost : public Component {
public:
    static constexpr int unlockLevel = 18;

    Link<PowerUp> powerUp;
    /// In gems. The free offer makes it 0 for the rest of the level.
    int priceOfPowerUp = 20;

    Link<Node> button, onMark, counter, sparkles;
    Link<Label> textForNumberOfBoosts;
    /// The first, free use is offered on this, which holds the level still.
    Link<Node> HighlightBG;
    Link<Dialog> buyDialogue, infoDialogue;
    Link<Label> infoText;
    PurchaseButtons buttons;

    void onStart() override;
    void clickOnPowerUp();
    void clickOnOkButton();
    /// False if the dialog was closing already.
    static bool clickOnCrossButtn(Dialog& dialog);
    /// Also lets the level go on.
    void clickOnCrossButtonOfDialogue();
    void unBoostItem();

private:
    void FreeBoost();
    void showInformation();
    void openDialogue(Pop pop);
    void boostItem();

    bool isUnlocked = false, isFreeForUse = false;
    bool okBuys = false;
};

} // namespace saltmarrow
