/*
 * Runs the map: draws buildings and stones from stored progress, scrolls to where the player
 * should go on, and leads into a world. A redraw counts new stars first, so that the stones and
 * the counter agree. The chosen world is kept in levelSelectedIndex, which is read again when a
 * journey along the map ends. The journey and the delayed second look each have a handle, since
 * both move the same scroll view.
 */
#include "core/map/LevelManager.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/Level.h"
#include "core/map/MapPopups.h"
#include "core/map/TargetScreens.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "meta/menu/MainMenuUI.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
/// Where each world comes into view, in hundredths of the map's length.
constexpr std::array endPointScroll{0, 10, 30, 67};

// Levels and worlds count from 1, arrays from 0. A number of 0 would wrap to a huge index, so
// lookups without at() need a check such as isWorld() first.
std::size_t indexOf(int number) {
    return static_cast<std::size_t>(number - 1);
}

bool isWorld(int number) {
    return number >= 1 && number <= std::ssize(worldTable);
}
} // namespace

void LevelManager::onStart() {
    // Must come before the buildings are drawn, since it may rewrite the star count they are
    // measured against.
    LevelProgress::convertKeysToStars();
    showBuildings();
    popups->openWhatIsDue();
    targetScreens->exclamation->shouldUpgradeButtonAnimate();
    // Play is pressed only if level 1 really opened its target screen, and firstTime() stands
    // first so that later launches do not open it.
    if (store().firstTime("TutorialStart") && stoneOf(1).PlayByDefaultLevel1())
        targetScreens->clickOnPlayButtonOfTargetScreen();
}

void LevelManager::playAnimationsOfLevel() {
    // Level 1 has no level before it whose completion could unlock it.
    LevelProgress::unlock(1);
    collectStars();

    int furthestReached = 1, furthestPlayed = 0;
    for (const Link<LevelStone>& stone : level) {
        stone->playAnimations();
        // The stones are in level order, so the last match is the furthest one.
        if (stone->isReached()) furthestReached = stone->levelNumber;
        if (LevelProgress::isPlayed(stone->levelNumber)) furthestPlayed = stone->levelNumber;
    }
    for (const Badge& badge : unlockedItemList) badge.picture->setActive(furthestPlayed < badge.level);
    // A bonus lock depends on its own level alone, whereas a badge above also goes once a later
    // level has been played.
    for (const Badge& lock : bonusLocks) lock.picture->setActive(!LevelProgress::isPlayed(lock.level));
    starCount->text = std::to_string(LevelProgress::stars());
    changeScrollValue(stoneOf(furthestReached));

    targetScreens->reopenAfterReplay();
}

LevelStone& LevelManager::stoneOf(int levelNumber) const {
    return *level.at(indexOf(levelNumber));
}

void LevelManager::collectStars() {
    // collectStar() stands first because it must run for every level. It is true only for a newly
    // counted star, so a level with all three won opens the gift box on the pass that counts the
    // third, not on later redraws.
    for (int number = 1; number <= lastStoryLevel; ++number)
        if (LevelProgress::collectStar(number) && LevelProgress::subLevelsWon(number) == subLevelsPerLevel)
            features.openGiftBox();
}

void LevelManager::LoadingScreen(int levelNumber) {
    // Sets the flag and reads its old value in one step, so a second call returns before unlocking
    // anything.
    if (std::exchange(isPressed, true)) return;
    LevelProgress::unlock(levelNumber + 1);
    playAnimationsOfLevel();
}

void LevelManager::showBuildings() {
    const int stars = LevelProgress::stars();
    starCount->text = std::to_string(stars);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        // The buildings start at world 2, so buildings[0] goes with worldTable[1]. That world
        // opens at 10 stars but is built at 22: with 15 the player can enter it while the map
        // still shows the site.
        const World& world = worldTable[i + 1];
        const Building& building = buildings[i];
        const bool built = stars >= world.starsToBuild;
        building.stars->text = fmt::format("{}/{}", stars, world.starsToOpen);
        building.site->setActive(!built);
        building.restaurant->setActive(built);
    }

    // The first restaurant that the player builds is unveiled.
    const Building& first = buildings.front();
    // The building is tested first, so that the one unveiling is not used up while the site is
    // still showing.
    if (!first.restaurant->isActive() || !store().firstTime("isScalingDone")) return;
    first.restaurant->hide();
    after(1, [this] { ActivateBuilding(); });
}

void LevelManager::ActivateBuilding() {
    const Building& first = buildings.front();
    first.celebration->show();
    // The scale is set to 0 before the node is shown, or it would flash up at full size.
    tween(first.restaurant->setScale(0).show()).scale(1, 0.5F, Ease::OutBack);
}

void LevelManager::ShowScrollPointFoodFactory(int world) {
    run(changeValueOfScrollOnMap(world));
    popups->ShowMapScrollbuttonsPopupCross();
}

Routine LevelManager::changeValueOfScrollOnMap(int world) {
    co_await seconds(0.25);
    levelSelectedIndex = world;
    MoveScrollView();
}

void LevelManager::MoveScrollView() {
    // A second look still waiting from changeScrollValue() would pull the view away in the middle
    // of the journey.
    secondScroll.stop();
    restart(coroutine, WaitAndPrint(0.001));
}

Routine LevelManager::WaitAndPrint(double waitTime) {
    if (!isWorld(levelSelectedIndex)) co_return;
    const int endPoint = endPointScroll[indexOf(levelSelectedIndex)];
    scrolView->setProgress({});
    // World 3 has end point 30, so the view goes back to 0 and then takes 31 steps, ending at
    // 0.31.
    for (int step = 1; step <= endPoint + 1; ++step) {
        co_await seconds(waitTime);
        scrolView->setProgress({static_cast<float>(step) / 100, 0});
    }
    co_await seconds(0.15);
    // The player may have picked a level on the way.
    if (popups->isScreenClear()) ShowUnlockResturentPopup();
}

void LevelManager::showWorld(int world) {
    // Centres on the third level of the world: for world 2, which starts at 11, that is stone 13.
    changeScrollValue(stoneOf(worldTable.at(indexOf(world)).firstLevel + 2));
}

void LevelManager::changeScrollValue(const LevelStone& stone) {
    scrolView->centreOn(stone.node().position);
    restart(secondScroll, changeValueOfScroll(stone.node().position));
}

Routine LevelManager::changeValueOfScroll(Vec2 place) {
    constexpr float secondsBeforeSecondLook = 1;
    co_await seconds(secondsBeforeSecondLook);
    // The player's hand wins over this second look.
    if (!scrolView->isMovedByHand()) scrolView->centreOn(place);
}

void LevelManager::ShowUnlockResturentPopupMachineUnderConstruction(int world) {
    levelSelectedIndex = world;
    ShowUnlockResturentPopup();
}

void LevelManager::ShowUnlockResturentPopup() {
    const int world = levelSelectedIndex;
    if (!isWorld(world)) return;
    const World& chosen = worldTable.at(indexOf(world));
    const int stars = LevelProgress::stars();
    if (stars >= chosen.starsToOpen) return ClickOnPlayLevelScrollableCallback();

    for (std::size_t i = 0; i < levelsImages.size(); ++i) levelsImages[i]->setActive(i == indexOf(world));
    starsText->text = fmt::format("{}/{}", stars, chosen.starsToOpen);
    setText(*starsInText, "Collect {0} stars to open this restaurant", chosen.starsToOpen);
    popups->show(Popup::UnlockedLevel);
}

void LevelManager::ClickOnPlayLevelScrollableCallback() {
    // One entry for each world, in the order of worldTable. All four end in playDirectly().
    constexpr std::array play{&Level::PlayLevelbetween1to10, &Level::PlayByDefaultLevel11to40,
                              &Level::PlayByDefaultLevel41to80, &Level::PlayByDefaultLevel81to120};
    const World& world = worldTable.at(indexOf(levelSelectedIndex));
    // The first level not yet played, or failing that the last with a sub-level left.
    int current = world.lastLevel;
    // If levels 11 to 14 have 3, 1, 3 and 0 won, the loop stops at 14. If all are played and only
    // 12 has a sub-level left, the result is 12. With everything won it stays at the last level,
    // where choose() reports that no job is available.
    for (int number = world.firstLevel; number <= world.lastLevel; ++number) {
        const int won = LevelProgress::subLevelsWon(number);
        if (won < subLevelsPerLevel) current = number;
        if (won == 0) break;
    }
    std::invoke(play.at(indexOf(levelSelectedIndex)), stoneOf(current));
}

void LevelManager::addGems(int gems) {
    // The total changes before showGems(), so the display is refreshed after the new sum is in the
    // store.
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(gems);
    SoundManager::coinsAddSound();
    mainMenuUi->showGems();
    CustomAnalytics::earn_virtual_currency("gems", gems);
}

void LevelManager::addCoins(int coins) {
    SoundManager::coinsSubtractSound();
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(coins);
    mainMenuUi->showCoins();
}

} // namespace saltmarrow
