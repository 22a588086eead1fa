// The score, the mistakes that end a level, and the verdict. A level ends once: every way to a results screen goes
// through endLevel.
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/Tutorial.h"
#include "core/kitchen/UiMAnager.h"
#include "core/screens/GameComplete.h"
#include "services/AdsManager.h"

namespace saltmarrow {

namespace {

constexpr double secondsFromBrokenRuleToLoss = 4;
constexpr double secondsFromClockEndToVerdict = 5;
constexpr int winsBetweenRateDialogs = 5;

} // namespace

// The array order must match Task: with currentTask at Dishes, index 1 picks serveDishes here and
// targetLDishes in amountWanted.
int GameManager::amountReached() const {
    return std::array{currentCoins, serveDishes, thumbsUp}[currentTask];
}

int GameManager::amountWanted() const {
    return std::array{targetLCoins, targetLDishes, targetLThumbsUp}[currentTask];
}

void GameManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    // Doubling affects the level's score and the player's balance alike: a reward of 15 adds 30 to
    // both.
    const int reward = doubleCoinsOn ? 2 * rewardOfItems : rewardOfItems;
    currentCoins += reward;
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(reward);
    showCoins();
    showGems();
    // Dishes and thumbs are counted only when they are the task, whereas coins are always added.
    if (currentTask == Dishes) serveDishes += dishesServed;
    if (currentTask == ThumbsUp && !isAngery) ++thumbsUp;
    uiManager->updateTargetedBar(amountReached());
}

void GameManager::setSideTargetStatus(int sideTargetNumber) {
    // Reports of another rule, repeats, and reports after play has stopped are ignored, so the
    // delayed loss is scheduled once.
    if (isGameCompleted || sideTargetStatus || sideTargetNumber != sideTarget) return;
    // Set before the customers are sent away, so that isSendingStopped keeps sendNextCustomer from
    // replacing those who leave.
    sideTargetStatus = true;
    customerManager->resetCustomer();
    after(secondsFromBrokenRuleToLoss, [this] { levelFailed(TargetMissed); });
}

void GameManager::countBonusBin() {
    countBonusStrike(itemIsInBinCount, trashUI, iconTrash_off);
}

void GameManager::countBonusAngryCustomer() {
    countBonusStrike(angryCustomerCounter, angryCustomerUI, iconAngryCustomer_off);
}

void GameManager::countBonusStrike(int& strikes, const Link<Node>& icons, Sprite usedIcon) {
    if (!isBonusLevel() || isGameCompleted) return;
    // The count so far is also the index of the next icon: strikes 0, 1 and 2 change the three
    // icons, and the third raises the count to 3 and ends the level. The guard above keeps a
    // fourth from reaching past the row.
    icons->child(strikes).image().sprite = usedIcon;
    if (++strikes == bonusStrikes) bunusLevelOver();
}

void GameManager::bunusLevelOver() {
    if (endLevel()) gameComplete->levelOver();
}

// Does nothing outside a buffet, so reporters can call it without checking the mode.
void GameManager::failBuffet(FailReason reason) {
    if (AdsManager::isBuffetMode()) levelFailed(reason);
}

void GameManager::timeEndOfLevel() {
    // Raised before the customers leave, so their departures bring in nobody new.
    isTimeOut = true;
    customerManager->resetCustomer();
    commonThingsOnGameComplete(secondsFromClockEndToVerdict);
}

void GameManager::commonThingsOnGameComplete(double time) {
    // The conditions are tested when the delay ends, not when it starts. Several checks may be
    // pending, since each customer sent can schedule one; isGameCompleted lets the first that
    // succeeds shut out the rest.
    after(time, [this] {
        if (!isGameCompleted && (isTimeOut || customersInOut >= totalCustomersOfLevel)) commonThingsOnGameComplete();
    });
}

void GameManager::commonThingsOnGameComplete() {
    // Stops play without calling endLevel, which leaves room for an offer to resume the level.
    stopPlay();
    // Meeting the target exactly is enough, but a broken side rule loses whatever the score.
    if (!sideTargetStatus && amountReached() >= amountWanted())
        levelCompleted();
    else
        doLevelFailOrShowWarningdialogue();
}

void GameManager::doLevelFailOrShowWarningdialogue() {
    if (sideTargetStatus)
        levelFailed(TargetMissed);
    else
        showWarningDialogue();
}

void GameManager::stopPlay() {
    // Goes first, so that customers sent away below are not replaced.
    isGameCompleted = true;
    customerManager->resetCustomer();
    uiManager->stopTimer();
    uiManager->cancelPause();
    Tutorial::offTutorial();
    gamePlayUI->hide();
    showCoins();
    showGems();
    // A buffet switches no boost on, so those already paid for wait for the next level.
    if (!AdsManager::isBuffetMode()) resetBoosts();
}

bool GameManager::endLevel() {
    // The first caller gets true and later ones false, so two causes of an ending cannot open two
    // results screens.
    if (std::exchange(hasEnded, true)) return false;
    // Play may already have been stopped by commonThingsOnGameComplete, and is not stopped twice.
    if (!isGameCompleted) stopPlay();
    return true;
}

void GameManager::levelCompleted() {
    if (!endLevel()) return;
    isSucceeded = true;
    // After asking, the counter goes back to 1. Four more wins bring it to 5, and the next one
    // asks again unless the player has answered for good.
    if (store().getInt(GameConstants::dialogueCounter) == winsBetweenRateDialogs &&
        store().getInt(GameConstants::callRateDialogue) == 0) {
        store().setInt(GameConstants::dialogueCounter, 1);
        callRateDialogue();
    } else {
        store().add(GameConstants::dialogueCounter);
        gameComplete->levelCompleted();
    }
    // Reached on both paths, and once per level thanks to the endLevel check above.
    store().add(GameConstants::LevelNo);
}

void GameManager::levelFailed(FailReason reason) {
    if (endLevel()) gameComplete->levelFailed(reason);
}

} // namespace saltmarrow
