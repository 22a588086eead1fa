// Setting a level up, and passing calls on to the counter's managers. The pace of customers, the end of the level and
// its dialogs each have a file of their own.
#include "core/kitchen/GameManager.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/UnlockItems.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/PowerUp.h"
#include "core/kitchen/Tutorial.h"
#include "core/kitchen/UiMAnager.h"
#include "core/screens/SoundManager.h"
#include "services/AdsManager.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "serving/addons/AddOnManager.h"
#include "serving/holders/CupCakes.h"
#include "serving/holders/GlassHolderManager.h"
#include "serving/holders/HolderManager.h"
#include "serving/plates/PlateManager.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

namespace {

constexpr double secondsToFirstTutorialStep = 2.5;

constexpr int gemsPerBonusPlay = 5;

// The jump is optional: an icon without an Animation still gets its number updated.
void showOnBar(Node& text, const Node& icon, int amount) {
    text.label().text = std::to_string(amount);
    if (auto* jump = icon.get<Animation>()) jump->play();
}

// Empty links in the list are skipped.
void setTappable(const Links<Node>& objects, bool tappable) {
    for (const Link<Node>& object : objects)
        if (object) object->tapTarget = tappable;
}

} // namespace

// playGame comes before the counters are shown because a bonus level may charge gems while it is
// being set up.
void GameManager::onStart() {
    playGame();
    showCoins();
    showGems();
    store().setInt(GameConstants::isLevelCompleted, 0);
    AdsUtility::hideRectBanner();
    AdsUtility::hideBanner();
}

bool GameManager::isBonusLevel() {
    return store().isSet(GameConstants::bunusLevelCheck);
}

// The record must be copied first, since the steps after it read levelNumber and the targets.
// showTargets chooses currentTask before any customer is sent, because each order is sent along
// with that task.
void GameManager::playGame() {
    copyLevelRecord();
    doOffClicksOfObjectsForTutorial();
    AdsManager::CURRMODE() = isBuffetLevel(levelNumber) ? AdsManager::MODE_BUFFET_TABLE1 : AdsManager::MODE_NONE;
    // A result of 0 means the level belongs to no world, and the layout, music and tutorial timers
    // are then left alone.
    if (const int world = worldOfLevel(levelNumber)) showLayoutOfWorld(world);
    unlockItemsOfLevel();
    customerManager->setTotalTimeOfCustomer(targetLCustomerTime);
    showTargets();
    // A level with tutorial pace starts with one customer instead of four; later ones come as
    // places are left.
    sendFirstCustomers(hasTutorialPace() ? 1 : customersAtOnce);
    powerUps->activeAnyPowerUpAvailable();
    UpgradeItemsAllItems();
    if (isBonusLevel()) chargeForBonusLevel();
    CustomAnalytics::logLevelStarted(std::to_string(levelNumber), std::to_string(subLevelNumber));
}

// Takes the level's values into fields of its own, which the rest of the class reads. Orders are
// copied as well, so prePareOrder can hand out references into this object's own list.
void GameManager::copyLevelRecord() {
    const LevelRecord& record = ItemsEconomy::level();
    levelNumber = record.levelNumber;
    subLevelNumber = record.subLevelNumber;
    gpNumber = record.gpNumber;
    sideTarget = record.sideTarget;
    targetLTime = record.targetTime;
    targetLDishes = record.targetDishes;
    targetLThumbsUp = record.targetThumbsUp;
    targetLCoins = record.targetCoins;
    targetLKeys = record.targetKeys;
    targetLCustomerTime = record.targetCustomerTime;
    totalCustomersOfLevel = record.totalCustomerOfLevel;
    orders = record.levelDataList;
}

void GameManager::doOffClicksOfObjectsForTutorial() {
    // The stored first-time check stands last, so it is consulted only for the opening sublevel of
    // a tutorial level. Objects switched off here stay untappable until EnableCLickEvents.
    if (GameConstants::isTutorialLevel(levelNumber) && subLevelNumber == 0 &&
        store().firstTime(keyOf(GameConstants::tutorialLevel1Status, levelNumber)))
        setTappable(objectsForTutorial, false);
}

void GameManager::EnableCLickEvents() {
    setTappable(objectsForTutorial, true);
}

// Expects a world of 1 or more, because the music list is indexed by world - 1.
void GameManager::showLayoutOfWorld(int world) {
    SoundManager::changeTrack(SoundManager::gamePlayMusic[world - 1]);
    // Odd worlds use layout 0 and even ones layout 1: world 3 gives (3 + 1) % 2 = 0. Both layouts
    // are set each time, so exactly one ends up active.
    for (int layout : {0, 1}) {
        gplays[layout]->setActive(layout == layoutOfWorld(world));
        bg[layout]->setActive(layout == layoutOfWorld(world));
    }
    // The diner's tutorial starts from the welcome popup instead.
    if (world == 2) after(secondsToFirstTutorialStep, [this] { tutorialCallbackEvent(); });
    if (world == 3) after(secondsToFirstTutorialStep, [this] { tutorialCallbackEventBreakfast(); });
    if (world == 4) after(secondsToFirstTutorialStep, [this] { tutorialCallbackEventChineseTable(); });
}

void GameManager::tutorialCallbackEvent() {
    sendIDForTutorial("CAKE_BOWL");
}

// Unlike the step for world 2, this one and the Chinese table's switch the tutorial off before
// sending their first id.
void GameManager::tutorialCallbackEventBreakfast() {
    Tutorial::offTutorial();
    sendIDForTutorial("EggButton");
}

void GameManager::tutorialCallbackEventChineseTable() {
    Tutorial::offTutorial();
    sendIDForTutorial("LobsterButton");
}

// Each number from the record indexes both the scene's nodes and the level's item table, so the
// two must be in the same order. An empty node link is not shown, but its item is still stored as
// unlocked. A number beyond the node list makes at() throw.
void GameManager::unlockItemsOfLevel() {
    const std::span<const UnlockItem> items = unlockItemsOf(levelNumber);
    for (int number : ItemsEconomy::level().unlockItemNumbers) {
        if (const Link<Node>& item = unlockItemsbyLevel.at(number)) item->show();
        store().setInt(keyOf(GameConstants::unlockItemsStatus, items[number].objectName), 1);
    }
}

void GameManager::showTargets() {
    // The first target above zero wins, in the order coins, dishes, thumbs. With coins 0, dishes
    // 12 and thumbs 5 the task is Dishes. With no target at all it falls back to Coins,
    // amountWanted() is 0 and the bar gets no total.
    currentTask = targetLCoins > 0 ? Coins : targetLDishes > 0 ? Dishes : targetLThumbsUp > 0 ? ThumbsUp : Coins;
    if (amountWanted() > 0) uiManager->setTotalTarget(currentTask, amountWanted(), sideTarget);
    // A time target makes the clock the limit: a time of 90 shows 90, while a time of 0 with 20
    // customers shows 20 customers. The choice also decides which offer showWarningDialogue makes.
    warningNumber = targetLTime > 0 ? ClockLimit : CustomerLimit;
    uiManager->setTargetIconAndTextForCustomerOrTime(warningNumber,
                                                     targetLTime > 0 ? targetLTime : totalCustomersOfLevel);
    if (targetLTime != 0 && topBarBaseClock) TopBarBase->image().sprite = topBarBaseClock;
}

// Of these links only cupCakes may be empty; the others are used without a test and must be set in
// the scene.
void GameManager::UpgradeItemsAllItems() {
    stoveManager->upgradeStoves();
    cookingItemManager->upgradeMeat();
    plateManager->upgradePlates();
    addOnManager->upgradeItems();
    glassHolderManager->upgradeGlassHolders();
    holderManager->upgradeItems();
    if (cupCakes) cupCakes->DoActiveItems();
}

// The first play takes one energy and each later play takes gemsPerBonusPlay gems. Asking
// firstTime is what tells them apart, so this should run once per play.
void GameManager::chargeForBonusLevel() {
    bonusLevelHeader->show();
    if (store().firstTime(GameConstants::gemsForBunusLevelPlay))
        ItemsEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    else
        ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(gemsPerBonusPlay);
}

// Reads the player's overall balance, not currentCoins, which holds what this level has earned.
void GameManager::showCoins() {
    showOnBar(*textForCoins, *coinsForShowOnBar, ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get());
}

void GameManager::showGems() {
    showOnBar(*textForGems, *gemsForShowOnBar, ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get());
}

void GameManager::clickOnAdsButton() {
    SoundManager::buttonSound();
    CustomAnalytics::logDesignEvent("ad_button_gameplay_clicked");
    AdsUtility::showAd(false, "");
}

// Switches a boost on and counts its use in the store. A number without a case does nothing and
// counts nothing.
void GameManager::activePowerUp(int number) {
    switch (number) {
    case PowerUp::HappyCustomers:
        customerManager->activeHappyCustomerPowerUp();
        return store().add(GameConstants::noAngryBoostCounter);
    case PowerUp::NoBurn: stoveManager->saveBurntPowerUp(); return store().add(GameConstants::noBurnBoostCounter);
    case PowerUp::InstantCooking:
        // Cooking is spread over three managers, and each has to be told.
        stoveManager->activeInstantCooking();
        addOnManager->activeInstantCooking();
        holderManager->activeInstantCooking();
        return store().add(GameConstants::instantCookingBoostCounter);
    // Just a flag here: getAndSetTargetesThing reads it at each payment, so coins earned earlier
    // are not doubled.
    case PowerUp::DoubleCoins: doubleCoinsOn = true; return store().add(GameConstants::doubleCoinsBoostCounter);
    }
}

void GameManager::resetBoosts() {
    powerUps->resetPowerUps();
}

// The managers are all told about the boost before serveReadyItems runs, so that dishes already
// waiting are offered with it in force.
void GameManager::autoServePowerUpisActive() {
    plateManager->autoServePowerUpisActive();
    glassHolderManager->autoServePowerUpisActive();
    holderManager->autoServePowerUpisActive();
    customerManager->autoServePowerUpisActive();
    serveReadyItems();
}

// The order gives plates the first chance at the waiting customers, then glasses, then the other
// holders.
void GameManager::serveReadyItems() {
    plateManager->serveReadyItems();
    glassHolderManager->serveReadyItems();
    holderManager->serveReadyItems();
}

void GameManager::clickedOnItemForServing(Node& item) {
    customerManager->clickedOnItem(item);
}

// Returns a place in customerOnTableList, or CustomerManager::nobodyWaiting when there is none.
// Check for that value before passing the number to giveCupCakeToCustomer.
int GameManager::isAnyCustomerWaiting() const {
    return customerManager->isAnyCustomerWaiting();
}

void GameManager::giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber) {
    customerManager->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}

void GameManager::sendIDForTutorial(std::string_view id) {
    Tutorial::sendIDForTutorial(id);
}

int GameManager::getComboCoins() const {
    return uiManager->getComboCoins();
}

void GameManager::changeScene(int number) {
    uiManager->loadScene(number);
}

} // namespace saltmarrow
