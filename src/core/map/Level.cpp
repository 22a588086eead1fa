/*
 * Decides whether a level may be played, stores the choice and opens the fitting screen; it also
 * draws the road's stones from stored progress. A tap passes isBarred, which explains a refusal,
 * then choose, which writes the level and sub-level that were picked, and only then reaches a
 * screen. The direct route leaves out the test of the road but keeps those for stars and energy.
 */
#include "core/map/Level.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "core/map/TargetScreens.h"
#include "core/screens/SoundManager.h"
#include "meta/energy/Notifications.h"
#include "services/AdsUtility.h"

namespace saltmarrow {

namespace {
constexpr Key isNotificationForEnergySet = "isNotificationForEnergySet";
constexpr Colour playedOutline{0.37F, 0.39F, 0.301F};
constexpr Colour unlockedOutline{0.12F, 0.38F, 0.61F};
/// A save that has never counted a star may still open a level that asks for one.
constexpr int starsOfASaveWithNone = 1;

bool hasEnergy() {
    return ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0;
}
} // namespace

int Level::subLevelNumbers() const {
    // With 0 won this gives 1, and with 3 won it gives 4, which choose() turns away. A bonus
    // button skips the count and replays the last sub-level.
    return isBonusLevel ? subLevelsPerLevel : LevelProgress::subLevelsWon(levelNumber) + 1;
}

bool Level::checkIsLevelOpen() const {
    return store().getInt(GameConstants::starValue, starsOfASaveWithNone) >= requiredKeys;
}

bool Level::isReached() const {
    // Stars can open a world early, so a level may have been played without ever being unlocked.
    return LevelProgress::isPlayed(levelNumber) || (!isBonusLevel && LevelProgress::isUnlocked(levelNumber));
}

void Level::selectLevel() {
    AdsUtility::showAd(true, "LevelButton");
    SoundManager::buttonSound();
    // The order matters: choose() writes to the store, so it must not run for a barred level.
    if (isBarred() || !choose()) return;

    TargetScreens& screens = *levelManager->targetScreens;
    if (isBonusLevel)
        screens.showObjectiveScreen(worldOfLevel(levelNumber));
    else if (!isBuffetLevel(levelNumber))
        screens.showTargetScreen();
    else if (ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME.get() > 0)
        screens.showTargetScreenBuffet();
    else
        levelManager->popups->ShowRewardedTicketsPopup();
}

// Tests stars, then the road, then energy, and shows only the first reason that applies. Buffet
// tables need no energy; selectLevel() asks for tickets instead.
bool Level::isBarred() const {
    MapPopups& popups = *levelManager->popups;
    if (!checkIsLevelOpen()) {
        popups.ShowWhyLevelCantOpen(requiredKeys, true);
    } else if (!isReached()) {
        isBonusLevel ? popups.showUnlockAfterLevel(levelNumber) : popups.showPlayPreviousLevels();
    } else if (!hasEnergy() && !isBuffetLevel(levelNumber)) {
        popups.showEnergyLowMsg();
        // Keeps repeated taps without energy from scheduling a reminder each time. choose() puts
        // the flag back to 0.
        if (store().firstTime(isNotificationForEnergySet)) NotificationExample::EnergyRefillScheduleSimple();
    } else {
        return false;
    }
    return true;
}

bool Level::playDirectly() {
    SoundManager::buttonSound();
    if (!checkIsLevelOpen()) {
        levelManager->popups->ShowWhyLevelCantOpen(requiredKeys, true);
        return false;
    }
    // Lack of energy brings up no message here; the caller just gets false.
    if (!hasEnergy() || !choose()) return false;
    levelManager->targetScreens->showTargetScreen();
    return true;
}

bool Level::choose() const {
    store().setInt(isNotificationForEnergySet, 0);
    const int subLevel = subLevelNumbers();
    if (subLevel > subLevelsPerLevel) {
        levelManager->popups->showNoJobAvailableDialogue();
        return false;
    }
    // Loading comes before the writes below, so a failure leaves the previously stored level,
    // sub-level and bonus mark together as they were.
    if (!ItemsEconomy::initializeData(levelNumber, subLevel)) return false;
    store().setInt(GameConstants::levelNumber, levelNumber);
    store().setInt(GameConstants::subLevels, subLevel);
    store().setInt(GameConstants::bunusLevelCheck, isBonusLevel ? 1 : 0);
    return true;
}

void LevelStone::playAnimations() {
    const int won = LevelProgress::subLevelsWon(levelNumber);
    // Unlike the tap, the stone's welcome counts the stars that are really there.
    const bool reached = isReached(), open = LevelProgress::stars() >= requiredKeys;

    selfImage->sprite = won > 0 ? completeLevelStone : reached ? unlockLevelStone : lockImage;
    text->text = std::to_string(levelNumber);
    if (reached) text->outlineColour = won > 0 ? playedOutline : unlockedOutline;
    starParent->setActive(reached);
    // Stars fill from the first child: with 2 won, children 0 and 1 show and child 2 is hidden.
    for (int star = 0; star < subLevelsPerLevel; ++star) starParent->child(star).setActive(star < won);
    showHighlight(reached && won == 0);

    if (open) {
        for (Node* part : {&node(), &text->node()}) tween(*part).scale(1.2F, 0.3F).scale(1, 0.3F);
        for (const Link<Node>& door : nextKeyDoor) door->show();
    }
    if (keyStatus) {
        // The count is capped at the need, so 12 stars on a stone that asks for 10 read as 10/10.
        keyStatus->text = fmt::format("{}/{}", std::min(LevelProgress::stars(), requiredKeys), requiredKeys);
        keyStatus->node().parent()->setActive(won == 0);
    }
    if (keyObject) keyObject->setActive(!reached);
    if (reached && store().isSet(keyOf(GameConstants::keyGot, levelNumber)))
        store().setInt(fmt::format("{}isAdded of{}", GameConstants::keyGot, levelNumber), 1);
}

// The copy is made the first time it is wanted and kept afterwards, so redrawing the stone only
// switches it on or off.
void LevelStone::showHighlight(bool wanted) {
    if (wanted && !highlight) {
        highlight = highlightTemplate->copy(&node());
        highlight->setSiblingIndex(0);
    }
    if (highlight) highlight->setActive(wanted);
}

Routine LevelStone::keyAddAnimation() {
    co_await seconds(1);
    SoundManager::itemUnlockSound();
    // Earlier tweens on the key would compete with the fade and the move started below. The key
    // must be linked here, though playAnimations() can do without one.
    killTweens(*keyObject);
    keyObject->show();
    tween(keyObject).fade(0, 1);
    // The key is hidden before the move of zero length, so its jump to the second place is not
    // seen.
    tween(keyObject).move(keyMovePosition[0], 5).hide().move(keyMovePosition[1], 0);
}

} // namespace saltmarrow
