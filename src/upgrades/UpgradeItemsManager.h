// The upgrade screen: it knows where every item stands, shows one world's rack at a time and sells the next stage.
#pragma once

#include "core/screens/Dialog.h"
#include "upgrades/PurchaseButtons.h"
#include "upgrades/UpgradeItems.h"

namespace saltmarrow {

class LevelManager;
class UpgradeCard;

/// It sits on the screen's node, and answers the target screen while that is still hidden.
class UpgradeItemsManager : public Component {
public:
    static constexpr int rackCount = 4;

    /// A line of the buy dialog, such as "Stoves 1 > 2".
    struct Row {
        Link<Node> node;
        Link<Label> caption, from, to;
    };

    UpgradeItemsManager();

    Link<LevelManager> levelManager;
    /// Every item on the racks, counter by counter.
    std::vector<UpgradeItems> upgradeItems;

    /// Makes the rack of a world, 1 to 4, the first time it is shown, and adds its cards to `cards`.
    std::function<Node&(int world)> buildRack;
    std::array<Link<Node>, rackCount> allRackWindows;
    Links<UpgradeCard> cards;
    /// The middle of each counter's part of its rack.
    std::array<Link<Node>, counterCount> cabinets;
    Link<Node> previousArrow, nextArrow;
    Link<Animation> arrowNudge;
    Link<Label> coinsText;
    Link<Node> BuyStoveItemTutorial, BuyPlateItemTutorial;

    Link<Dialog> unlockItemDialogue, infoDialogue;
    Link<Label> itemTitle, infoDialogueText;
    Link<Node> pictureNow, pictureNext;
    Row quatityInformationPart, advantageInformationPart;
    /// By UpgradeEffect::Kind.
    std::array<Sprite, 4> advantageIcons;
    Link<Image> advantageIcon;
    PurchaseButtons buttons;

    // What the target screen asks.
    void upgradeAllITemStatus();
    bool checkIsAllItemsUpgraded();
    /// Whether the player can afford something for the table of the chosen level.
    bool isAnyRecomendationAvailabe() const;
    /// Whether the player can afford anything at all.
    bool shouldUpgradeButtonShow() const;
    void open(int levelNumber);

    /// One rack on, or with -1 back.
    void clickOnChangeRack(int step);
    void clickOnContineuButton();
    void clickOnItemForUpgrade(UpgradeCard& card);
    void clickOnCrossButtn(Link<Dialog> dialog);
    void clickOnOkButton();

    void onUpdate(float) override;

private:
    int levelNumber() const;
    void showRack(int index);
    void refresh();
    void recommendOption() const;
    void openTutorialToBuyAnItem();
    void hideHints();
    void commonInformationForUpgradedItem(const UpgradeCard& card);
    void buy(UpgradeCard& card);

    int rackShown = 0;
    int totalCoins = 0;
    Link<UpgradeCard> upgradeItemForRequest;
    /// The price that the open dialog asks.
    int upgradeReqCoins = 0;
    bool okBuys = false;
};

} // namespace saltmarrow
