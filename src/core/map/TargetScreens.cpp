/*
 * Runs the screens that come before a kitchen: it shows the current level record, adds hints and
 * upgrade offers, and starts the level. Each opening goes through commonDataOfTargetScreen(),
 * which copies the level number that the hints, the upgrade offer and the play button then use.
 * The play button sends the player to the gem shop if a bonus run costs more than they have;
 * otherwise it loads the scene, once only.
 */
#include "core/map/TargetScreens.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "core/map/TargetCard.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/MainMenuUI.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
constexpr Pop closing{1.2F, 0.2F};
constexpr Pop objectiveOpening{1.2F, 0.2F, 1, 1.5F, Ease::OutElastic};
constexpr Pop shopOpening{1, 0.2F, 0.75F, 1, Ease::OutElastic};

constexpr int objectiveHintLevel = 2;
constexpr int upgradeHintLevel = 4;
constexpr int boostHintLevel = 5;
constexpr int firstArrowLevel = 6;
constexpr int lastArrowLevel = 8;
constexpr Key hasOpenedUpgrades = "isUpgradeClickedTutorialPlayed";

bool isBonusLevel() {
    return store().isSet(GameConstants::bunusLevelCheck);
}

/// The first bonus run costs energy, and every later one gems.
bool costsGems() {
    return isBonusLevel() && store().isSet(GameConstants::gemsForBunusLevelPlay);
}
} // namespace

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
    const bool recommended = levelManager->features.isAnyRecomendationAvailabe();
    node().setActive(recommended);
    recommended ? animationOfUpgradeButton->play() : animationOfUpgradeButton->stop();
}

void TargetScreens::showTargetScreen() {
    // Buffet levels have their own screen, showTargetScreenBuffet().
    if (isBuffetLevel(ItemsEconomy::level().levelNumber)) return;
    levelManager->features.setBoostValues();
    // Has to come before showHints() and offerUpgrades(), which read levelNumber.
    commonDataOfTargetScreen();
    card->show(ItemsEconomy::level());
    targetScreen->open(opening);
    showHints();
    offerUpgrades();
    // Only ever raises the stored number: with 4 stored, level 5 writes 6, and showing level 6
    // next changes nothing because 6 < 6 is false.
    if (store().getInt(GameConstants::levelNum) < levelNumber) store().setInt(GameConstants::levelNum, levelNumber + 1);
}

void TargetScreens::showTargetScreenBuffet() {
    levelManager->popups->dialogs[Popup::Buffet]->close({});
    commonDataOfTargetScreen();
    targetScreenBuffet->open(opening);
}

void TargetScreens::showObjectiveScreen(int num) {
    if (!costsGems()) store().setInt(GameConstants::BunusPlayObjective, 1);
    playButtonGems->setActive(costsGems());
    playButtonEnergy->setActive(!costsGems());
    // Pictures are numbered from 1, so any other num outside the list leaves them all hidden.
    for (int i = 1; const Link<Node>& picture : bonusLevelPictures) picture->setActive(i++ == num);
    commonDataOfTargetScreen();
    ObjectiveScreen->open(objectiveOpening);
}

void TargetScreens::reopenAfterReplay() {
    // With no energy the wish is kept for a later call. Once there is energy it is cleared before
    // the level check, so a wish for another level is dropped.
    if (!store().isSet(GameConstants::shouldTargetScreenOn) || ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.get() <= 0)
        return;
    store().setInt(GameConstants::shouldTargetScreenOn, 0);
    // The wish can outlast a restart, but the record of its level does not.
    const int level = ItemsEconomy::level().levelNumber;
    if (level != store().getInt(GameConstants::levelNumber)) return;
    isBonusLevel() ? showObjectiveScreen(worldOfLevel(level)) : showTargetScreen();
}

void TargetScreens::commonDataOfTargetScreen() {
    levelNumber = ItemsEconomy::level().levelNumber;
    // MapPopups::openWhatIsDue() reads this to decide whether the spin is due.
    store().setInt("LevelNumForSpin", levelNumber);
    SoundManager::buttonSound();
    SoundManager::popUpSound();
}

void TargetScreens::showHints() {
    // The && matters: the key is consulted only on the hint's own level, so showing another level
    // cannot use the hint up.
    const auto isDue = [this](int level, Key shown) { return levelNumber == level && store().firstTime(shown); };
    targetContent->hide();
    LevelObjectivePopup->setActive(isDue(objectiveHintLevel, "isLevel2Objective"));
    targetScreenTutorial->setActive(isDue(upgradeHintLevel, "TutorialToUpdateItem"));
    targetScreenBoostTutorial->setActive(isDue(boostHintLevel, "TutorialToUpdateBoostItem"));
    if (!targetScreenBoostTutorial->isActive()) return;
    levelManager->features.offerFreeBoost();
    after(0.5, [this] { DisableArrow(); });
}

void TargetScreens::offerUpgrades() {
    MapFeatures& features = levelManager->features;
    upgradeHand->hide();
    // Below level 4, or with everything upgraded, the play and upgrade buttons are left as they
    // are.
    if (levelNumber < upgradeHintLevel || features.checkIsAllItemsUpgraded()) return;

    if (levelNumber <= lastArrowLevel) {
        const bool firstVisit = store().firstTime(keyOf("isThisLEvelUpgradeClicked", levelNumber));
        // On levels 4 to 8 the pointers come on the first visit, and on later visits until the
        // upgrades have been opened once. The hand belongs to level 4 and the arrow to levels 6 to
        // 8, so level 5 gets neither.
        if (firstVisit || !store().isSet(hasOpenedUpgrades)) {
            if (levelNumber >= firstArrowLevel) features.animateUpgradeArrow();
            if (levelNumber == upgradeHintLevel && store().firstTime("isArrowShow")) upgradeHand->show();
        }
    }
    playButton->position = placeOfPlayButton;
    upgradeButton->show();
    exclamation->shouldUpgradeButtonAnimate();
}

void TargetScreens::hideTargetScreen() {
    targetScreen->close(closing);
}

void TargetScreens::hideTargetScreenBuffet() {
    // The buffet popup returns through the callback given to close(), undoing what
    // showTargetScreenBuffet() closed.
    targetScreenBuffet->close(closing, [this] { levelManager->popups->ShowBuffetPopup(); });
}

void TargetScreens::hideObjectiveScreen() {
    if (ObjectiveScreen->close({1.02F, 0.2F, 1, 0.2F})) SoundManager::popDownSound();
}

void TargetScreens::clickOnPlayButtonOfTargetScreen() {
    // Keeps a second tap from taking another ticket and loading the scene again.
    if (isLaunching) return;
    levelManager->features.upgradeAllITemStatus();
    SoundManager::buttonSound();
    // The price is only compared here, not taken: 4 gems lead to the shop, 5 go on. Returning
    // before isLaunching is set lets the player press play again after buying.
    if (costsGems() && ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get() < bonusPriceInGems) {
        ObjectiveScreen->close({});
        levelManager->mainMenuUi->openShop(ShopTab::Gems, shopOpening);
        return;
    }
    if (isBuffetLevel(levelNumber)) {
        ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME.subtract(1);
        CustomAnalytics::logDesignEvent(keyOf("Endless_Start_Table", worldOfLevel(levelNumber)));
    }
    isLaunching = true;
    run(Load());
}

Routine TargetScreens::Load() {
    co_await seconds(0);
    levelManager->mainMenuUi->loadScene(levelNumber);
}

void TargetScreens::clickOnUpgradeButton() {
    // From now on offerUpgrades() points at the upgrades only on a level's first visit.
    store().setInt(hasOpenedUpgrades, 1);
    targetScreen->close({});
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    levelManager->features.openUpgrades(levelNumber);
}

void TargetScreens::clickOnShowTargetContent() {
    LevelObjectivePopup->hide();
    SoundManager::buttonSound();
    targetContent->show();
    // Drops the earlier timer so that each tap gives a full 2 seconds: taps at 0 and 1.5 s hide
    // the content at 3.5 s, not at 2.
    hidingContent.stop();
    hidingContent = after(2, [this] { HideTargetContent(); });
}

} // namespace saltmarrow
