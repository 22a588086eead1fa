/*
 * Ends a level in one of three ways: won, failed, or over as a bonus level. Each way first passes
 * endLevel, which lets one report through, then stores the gains or losses, and only then shows a
 * screen. The counting and swelling rows merely display what has been stored already. A rewarded
 * video may add the level's coins once more, and each button leaves through returnToMap, which
 * starts the clock again before the scene changes.
 */
#include "core/screens/GameComplete.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/UiMAnager.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/GoogleGameCenter.h"

namespace saltmarrow {

namespace {
constexpr const char* videoTag = "GameComplete";
constexpr int gemsForWin = 2;
constexpr int bonusCoinsPerPrize = 1000, bonusGemsPerPrize = 5;
/// What coinsForWatchVideo answers for "twice as many".
constexpr int doubling = 2;

constexpr Pop resultsPop{1.2F, 0.3F, 1, 1.5F, Ease::OutElastic};
constexpr float dimSeconds = 0.25F, bannerSeconds = 1, characterSeconds = 1.5F, appreciationSeconds = 3;
constexpr float rowSize = 1.2F, rowSeconds = 0.2F;
// The ticking numbers do not depend on the total: from 1 to 39 at 0.05 s each they take about 2 s,
// whether the level earned 50 coins or 5000.
constexpr int lastCountStep = 39;
constexpr float countSeconds = 0.05F, countVolume = 0.3F;
} // namespace

bool GameComplete::endLevel() {
    // The order matters: while the player is leaving, the test stops before the exchange, so
    // `ended` stays as it was. Otherwise the exchange sets it and tells whether it was set before.
    if (gameManager->uiManager->isLeaving() || std::exchange(ended, true)) return false;
    if (GoogleGameCenter::isSignedIn())
        GoogleGameCenter::SubmitScore(GameConstants::coinsLeaderBoard, gameManager->currentCoins);
    SoundManager::stopMusic();
    return true;
}

void GameComplete::levelCompleted() {
    // The stored flag is read first, so a level already marked as completed does not use up
    // endLevel.
    if (store().getInt(GameConstants::isLevelCompleted) != 0 || !endLevel()) return;
    const int level = gameManager->levelNumber, subLevel = gameManager->subLevelNumber;
    FbAnalytics::LogEvent(GameConstants::GameComplete);
    logDebug("bigBannerIscalledOnLevelComplete");
    store().setInt(GameConstants::isLevelCompleted, 1);
    AdsUtility::showAd(false, "LevelComplete");
    CustomAnalytics::logLevelCompleted(std::to_string(level), std::to_string(subLevel));
    CustomAnalytics::earn_virtual_currency("coins", gameManager->currentCoins);

    // The level's coins were stored as each customer paid.
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(gemsForWin);
    store().setInt(keyOf(GameConstants::levelNumber, level + 1), 1);
    store().setInt(keyOf(keyOf(GameConstants::levelNumber, GameConstants::subLevels), level), subLevel + 1);
    store().setInt(keyOf(GameConstants::keyGot, level), gameManager->targetLKeys);
    gameManager->showGems();
    gameManager->showCoins();

    SoundManager::levelCompleteSound();
    setText(*levelCompleteScreen.watchVideoText, "2x Coins");
    levelCompleteScreen.levelText->text = fmt::format("{} - {}", level, subLevel + 1);
    // Sub-levels count from zero: after sub-level 1 the stars 0 and 1 light up and the rest stay
    // dark.
    for (int earned = 0; const Link<Node>& star : stars) star->setActive(earned++ <= subLevel);

    // The request for a rating may have dimmed the kitchen already.
    if (Node& dim = *levelCompleteScreen.dialogue->node().parent(); !dim.isActive())
        tween(dim.show()).opacity(0, 0).opacity(1, dimSeconds);
    tween(levelAppriciationDialogue->show()).move(levelAppriciationEnd, bannerSeconds);
    tween(GirlAnim->show()).move(GirlEnd, characterSeconds);
    // By then the banner (1 s) and the character (1.5 s) have reached their places.
    after(appreciationSeconds, [this] { ShowLevelCompletePopup(); });
}

void GameComplete::ShowLevelCompletePopup() {
    levelAppriciationDialogue->hide();
    levelCompleteScreen.dialogue->open(resultsPop);
    // Started without waiting, so the counting runs alongside the dialog's pop.
    run(countRewards());
    for (const Link<Node>& effect : starsParticles) effect->show();
    store().setInt("LevelFailedConsegtive", 0);
}

// Plays the rows one after another. The next buttons appear once the gems are shown, so the player
// may leave before the keys and the combo; gems and keys were stored in levelCompleted and are not
// lost by that.
Routine GameComplete::countRewards() {
    co_await countCoins(1, gameManager->currentCoins);
    co_await revealRow(Gems, gemsText, std::to_string(gemsForWin));
    for (const Link<Node>& button : nextButtons) button->show();
    co_await seconds(rowSeconds);
    SoundManager::itemUnlockSound();
    co_await revealRow(Keys, keyText, std::to_string(gameManager->targetLKeys));
    co_await seconds(rowSeconds);
    SoundManager::itemUnlockSound();
    co_await revealRow(ComboBonus, comboText, fmt::format("+{}", gameManager->getComboCoins()));
}

// `from` sets only where the ticking begins; the label ends on `total` in any case. From 1 the
// whole count lasts 0.2 + 39 * 0.05 = 2.15 s.
Routine GameComplete::countCoins(int from, int total) {
    tween(combinationOfReward[Coins]).scale(rowSize, rowSeconds).scale(1, rowSeconds);
    co_await seconds(rowSeconds);
    for (int counter = from; counter <= lastCountStep; ++counter) {
        SoundManager::coinsCountSound(countVolume);
        totalCoinsText->text = std::to_string(counter);
        co_await seconds(countSeconds);
    }
    totalCoinsText->text = std::to_string(total);
    SoundManager::coinsAddSound();
}

Routine GameComplete::revealRow(Reward row, Link<Label> label, std::string text) {
    tween(combinationOfReward[row]).scale(rowSize, rowSeconds).scale(1, rowSeconds);
    // The number changes when the row is at its largest, just as it starts to shrink back.
    co_await seconds(rowSeconds);
    label->text = text;
}

void GameComplete::levelFailed(int reason) {
    if (!endLevel()) return;
    // The reason serves as an index: reason 1 shows the second banner and hides the others, and a
    // reason past the end hides them all.
    for (int shownFor = 0; const Link<Node>& banner : LevelFailreason) banner->setActive(shownFor++ == reason);
    plainFailPicture->setActive(reason == GameManager::TargetMissed);
    chargeForLoss();

    // The answer has two meanings: 2 stands for doubling, and anything else is the number of coins
    // to name on the button.
    if (const int offer = ItemsEconomy::coinsForWatchVideo(gameManager->currentCoins); offer == doubling)
        setText(*levelFailScreen.watchVideoText, "2x Coins");
    else
        setText(*levelFailScreen.watchVideoText, "{0} Coins", offer);
    targetTextForLevelFail->text = fmt::format("/{}", gameManager->amountWanted());
    if (gameManager->sideTargetStatus) setText(*adviceText, GameConstants::sideTargetText[gameManager->sideTarget]);
    AdsUtility::showAd(false, "LevelFail");
    showLoss(levelFailScreen);
}

void GameComplete::chargeForLoss() {
    const int level = gameManager->levelNumber;
    // Only a level outside the buffet costs energy; a buffet table records its customers instead.
    if (!isBuffetLevel(level)) {
        ItemsEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
        CustomAnalytics::logLevelFailed(std::to_string(level), std::to_string(gameManager->subLevelNumber));
        return;
    }
    // The level after lastStoryLevel is table 1, whose count lies at index 0 below.
    const int table = level - lastStoryLevel, served = store().getInt(GameConstants::servedCustomersForEndless);
    CustomAnalytics::logDesignEvent(fmt::format("Endless_Finish_Table{}", table));
    CustomAnalytics::logDesignEvent(fmt::format("Endless_Finish_Table{}_CU_{}", table, served));
    ItemsEconomy::CUSTOMER_SERVED_TABLE[table - 1].set(served);
}

void GameComplete::levelOver() {
    if (!endLevel()) return;
    CustomAnalytics::logLevelFailed("bonus_level_", std::to_string(gameManager->gpNumber));
    // Whole thousands count, because the integer division comes first: 2500 coins give 2500 / 1000
    // * 5 = 10 gems, and 999 give none.
    const int gems =
        GameManager::isBonusLevel() ? gameManager->currentCoins / bonusCoinsPerPrize * bonusGemsPerPrize : 0;
    if (gems > 0) ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(gems);
    targetGemsTextForLevelover->text = std::to_string(gems);
    setText(*levelOverScreen.watchVideoText, "2x Coins");
    showLoss(levelOverScreen);
}

// Fills in the parts that both losing screens share. The side target and the task are indexes into
// the sprite tables, and at() throws when a table is too short, even for a side target of 0, whose
// image is then hidden.
void GameComplete::showLoss(const Screen& screen) {
    const GameManager& level = *gameManager;
    screen.sideTarget->sprite = sideTargetSprite.at(static_cast<std::size_t>(level.sideTarget));
    screen.sideTarget->node().setActive(level.sideTarget != 0);
    screen.targetImage->sprite = targetImageSprite.at(static_cast<std::size_t>(level.currentTask));
    screen.reachedText->text = std::to_string(level.amountReached());
    setText(*screen.levelText, "Level {0} - {1}", level.levelNumber, level.subLevelNumber + 1);

    SoundManager::levelFailSound();
    screen.dialogue->open(resultsPop);
    gameManager->showGems();
    gameManager->showCoins();
}

void GameComplete::clickOnWatch() {
    // The tag must be set before the video starts: RewardedVideoComplete pays only when it finds
    // it.
    GameConstants::checkForWatchVideo() = videoTag;
    AdsUtility::showRewardedVideo();
    CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins_gameplay");
}

void GameComplete::calickOnSkipLevelWatchVedio() {
    CustomAnalytics::logDesignEvent(keyOf("rewardedAd_levelskip_", gameManager->levelNumber));
    SoundManager::buttonSound();
    // This video has no reward, and must not collect that of the last one.
    GameConstants::checkForWatchVideo().clear();
    AdsUtility::showRewardedVideo();
}

void GameComplete::RewardedVideoComplete() {
    logDebug("In Game Complete giveRewardOnVideo");
    // The tag is compared first, so a video asked for elsewhere does not use up this level's
    // single reward.
    if (GameConstants::checkForWatchVideo() != videoTag || std::exchange(isRewarededVideoWatched, true)) return;
    logDebug("In Game Complete Watch Video");
    // The label counts to twice the coins but only one share is added below, since the first was
    // stored while the level ran. With 120 coins it shows 240 and adds 120.
    run(countCoins(2, 2 * gameManager->currentCoins));
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(gameManager->currentCoins);
    gameManager->showCoins();
    SoundManager::coinsCountSound();
    // The reward is paid once, so the video button goes from all three screens, whichever is open.
    for (const Screen* screen : {&levelCompleteScreen, &levelFailScreen, &levelOverScreen})
        screen->watchVideoText->node().parent()->hide();
    setText(*LCContinueBtnText, "CONTINUE");
}

void GameComplete::clickOnReplay() {
    // Notes the level and sub-level just played, which clickOnNext and clickOnHome leave alone.
    store().setInt(GameConstants::shouldTargetScreenOn, 1);
    store().setInt(GameConstants::levelNumber, gameManager->levelNumber);
    store().setInt(GameConstants::subLevels, gameManager->subLevelNumber);
    returnToMap(true);
}

void GameComplete::clickOnHome() {
    returnToMap(false);
}

void GameComplete::clickOnNext() {
    returnToMap(true);
}

Routine GameComplete::stopGame(int wait) {
    co_await seconds(wait);
    gameClock().timeScale = 0;
}

void GameComplete::returnToMap(bool shouldLevelScreenActive) {
    // Game time may still be stopped by stopGame or a pausing dialog, and nothing later in this
    // method would start it.
    gameClock().timeScale = 1;
    SoundManager::buttonSound();
    store().setInt(GameConstants::shouldLevelScreenActive, shouldLevelScreenActive ? 1 : 0);
    gameManager->uiManager->loading->show();
    // Put off with a wait of zero instead of changing the scene in the middle of the button's own
    // call.
    after(0, [this] { gameManager->changeScene(0); });
}

} // namespace saltmarrow
