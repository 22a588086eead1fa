// The hub of a kitchen: it sets the level up, paces the customers, keeps the score and decides how the level ends. It
// does no work per frame.
#pragma once

#include "core/data/LevelRecord.h"
#include "engine/Engine.h"

namespace saltmarrow {

class AddOnManager;
class CookingItemManager;
class CupCakes;
class CustomerManager;
class Dialog;
class GameComplete;
class GlassHolderManager;
class HolderManager;
class PlateManager;
class PowerUp;
class StoveManager;
class UiMAnager;

class GameManager : public Component {
public:
    /// Values of `currentTask`.
    enum Task { Coins, Dishes, ThumbsUp };
    /// Values of `warningNumber`: what the level runs out of.
    enum Limit { ClockLimit, CustomerLimit };
    /// What GameComplete::levelFailed is told.
    enum FailReason { ItemBurnt, ItemBinned, CustomerAngry, TargetMissed };

    static constexpr int customersAtOnce = 4;
    /// So many angry customers, or so many dishes in the bin, end a bonus level.
    static constexpr int bonusStrikes = 3;
    /// Which of `gplays` and `bg` a world uses.
    static constexpr int layoutOfWorld(int world) { return (world + 1) % 2; }

    // The counter.
    Link<StoveManager> stoveManager;
    Link<CookingItemManager> cookingItemManager;
    Link<PlateManager> plateManager;
    Link<AddOnManager> addOnManager;
    Link<GlassHolderManager> glassHolderManager;
    Link<HolderManager> holderManager;
    Link<CupCakes> cupCakes;
    Link<CustomerManager> customerManager;
    Link<PowerUp> powerUps;
    /// The layouts and rooms of the kitchen's two worlds.
    std::array<Link<Node>, 2> gplays, bg;
    /// By "Unlock Items" number; those of other counters are empty.
    Links<Node> unlockItemsbyLevel;
    Links<Node> objectsForTutorial;

    // The display.
    Link<UiMAnager> uiManager;
    Link<GameComplete> gameComplete;
    Link<Node> gamePlayUI;
    Link<Dialog> rateDialogue, shopDialogue, warningDialogue;
    Link<Node> warningHeading, warningdialogueText, priceOfWarningDialogue, imageOfAlertDialogue;
    std::array<Sprite, 2> iconOfAlertDialogue;
    Link<Node> textForCoins, textForGems, coinsForShowOnBar, gemsForShowOnBar;
    Link<Node> TopBarBase;
    Sprite topBarBaseClock;
    /// A bonus level's header, and its two rows of three strikes.
    Link<Node> bonusLevelHeader, angryCustomerUI, trashUI;
    Sprite iconAngryCustomer_off, iconTrash_off;

    // The level, as copied from its record.
    int levelNumber = 0, subLevelNumber = 0, gpNumber = 0, sideTarget = 0;
    int targetLTime = 0, targetLDishes = 0, targetLThumbsUp = 0, targetLCoins = 0, targetLKeys = 0;
    int targetLCustomerTime = 0, totalCustomersOfLevel = 0;
    int currentTask = Coins;
    int warningNumber = ClockLimit;

    // How it stands.
    int currentCoins = 0, serveDishes = 0, thumbsUp = 0;
    bool doubleCoinsOn = false;
    bool sideTargetStatus = false; ///< The side rule has been broken.
    bool isTimeOut = false;
    bool isGameCompleted = false; ///< Play has stopped; a bought offer starts it again.
    bool hasEnded = false;        ///< The verdict is in.
    bool isSucceeded = false;

    void onStart() override;
    static bool isBonusLevel();
    /// The score and the target, both in the unit of `currentTask`.
    int amountReached() const;
    int amountWanted() const;
    void showCoins();
    void showGems();
    void EnableCLickEvents();
    void clickOnAdsButton();

    // Serving.
    void clickedOnItemForServing(Node& item);
    int isAnyCustomerWaiting() const;
    void giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber);
    void sendIDForTutorial(std::string_view id);
    /// A customer has left its place.
    void sendNextCustomer();
    /// A customer pays.
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);

    // Boosts.
    void activePowerUp(int number);
    void resetBoosts();
    void autoServePowerUpisActive();
    void serveReadyItems();

    // Mistakes. A reporter calls the first, then whichever of the others its kind of mistake counts for.
    void setSideTargetStatus(int sideTargetNumber);
    /// In a bonus level each uses up a strike, and the third of a kind ends it.
    void countBonusBin();
    void countBonusAngryCustomer();
    /// In a buffet, ends the run at once.
    void failBuffet(FailReason reason);

    // The end of the level.
    void timeEndOfLevel();
    void bunusLevelOver();
    int getComboCoins() const;
    void changeScene(int number);
    void clickOnBuyButtonOfWarningDialogue();
    void clickOnNoButtonOdWarningDialogue();
    void clickOnCrossButtonOfShop();
    void clickOnLikeButton();
    void clickOnDontLikeButton();
    void clickOnNotNow();

private:
    void playGame();
    void copyLevelRecord();
    void doOffClicksOfObjectsForTutorial();
    void showLayoutOfWorld(int world);
    void tutorialCallbackEvent();
    void tutorialCallbackEventBreakfast();
    void tutorialCallbackEventChineseTable();
    void unlockItemsOfLevel();
    void showTargets();
    void UpgradeItemsAllItems();
    void chargeForBonusLevel();

    bool hasTutorialPace() const;
    void sendFirstCustomers(int count);
    Routine sendCustomersInTurn(int count);
    const Order& prePareOrder() const;
    const Order& prePareOrderForBuffet() const;
    void commonThingsOnCustomerSend();
    void commonThingsOnCustomerSendBuffetSystem();
    bool isSendingStopped() const;

    /// Looks, after a delay, whether the clock or the customers have run out.
    void commonThingsOnGameComplete(double time);
    void commonThingsOnGameComplete();
    void stopPlay();
    /// Stops play for good. False if the level has ended before.
    bool endLevel();
    void levelCompleted();
    void doLevelFailOrShowWarningdialogue();
    void levelFailed(FailReason reason);
    void countBonusStrike(int& strikes, const Link<Node>& icons, Sprite usedIcon);

    void showWarningDialogue();
    void openShopDialogue();
    void resumeWithOffer();
    void callRateDialogue();
    void commonThingsOnRateDialogue(std::string_view text);

    std::vector<Order> orders;
    int customerCounter = 0; ///< Orders sent so far.
    int customersInOut = 0;  ///< Customers who have left.
    Handle firstCustomers;
    int itemIsInBinCount = 0, angryCustomerCounter = 0;
    int warningDialogueCounter = 0, randomGemNumber = 0;
    bool offerWaitsForShop = false; ///< The auto-serve dialog leads to the shop too, with no offer to return to.
    bool shopStatus = false;        ///< The player has too few gems for the offer on show.
};

} // namespace saltmarrow
