// The two dialogs behind the target screen's boost buttons: one sells a use for gems, one says when a boost opens.
#pragma once

#include "core/screens/Dialog.h"
#include "upgrades/PurchaseButtons.h"

namespace saltmarrow {

class Boosts;
class LevelManager;

class BoostsManager : public Component {
public:
    Link<LevelManager> levelManager;
    Links<Boosts> boosts;

    Link<Dialog> bootsDialogue, dialogueInformation;
    Link<Label> title, textForStatment, informationOfunlockItem;
    Link<Image> picture;
    PurchaseButtons buttons;

    void setBoostValues();
    void showBoostStocks();
    // Each takes the place of the target screen, which comes back when it closes.
    void clickOnBoosts(Boosts& boostItem);
    void showInformation(int unlockLevel);

    void clickOnOkButton();
    void clickOnCrossButtn(Link<Dialog> dialog);

private:
    void increaseBoostNumber() const;

    Link<Boosts> boostedItem;
    /// The price that the open dialog asks, in gems.
    int boostsReqCoins = 0;
    bool okBuys = false;
};

} // namespace saltmarrow
