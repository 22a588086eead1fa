/*
 * Runs a reward calendar on values kept in the store, chiefly the current day and whether its
 * reward can be claimed. initializeSpin makes a reward available and opens the dialog; claim
 * grants it, clears the flag and moves on to the next day. The pages, the buttons and the chef's
 * line are all drawn from those values, so the store has to be written before they are refreshed.
 */
#include "meta/rewards/OTDailyBonus.h"

#include "core/screens/SoundManager.h"
#include "meta/energy/Notifications.h"
#include "meta/localisation/LocalizedText.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/DailyWindow.h"
#include "services/AdsUtility.h"

namespace saltmarrow {

namespace {
constexpr Key currentDayKey = "CurrentDay";
constexpr Key availableKey = "IsRewardAvailable";
constexpr Key hasRewardedKey = "isThirdLevelBounusDone";
// One past the last reward: days 1 to 7 have an entry in rewards, and a stored 8 makes nothing
// claimable.
constexpr int lastDay = 8;
constexpr double secondsBeforeSpeaking = 1;

int currentDay() {
    return std::max(store().getInt(currentDayKey), 1);
}

bool isRewardAvailable() {
    return store().getInt(availableKey) != 0 && currentDay() < lastDay;
}
} // namespace

void OTDailyBonus::onStart() {
    if (!store().hasKey(currentDayKey)) store().setInt(currentDayKey, 1);
    if (!store().hasKey(availableKey)) store().setInt(availableKey, 0);
    showButtons();
}

void OTDailyBonus::initializeSpin() {
    if (currentDay() >= lastDay) return;
    store().setInt(GameConstants::isDailySpinForFirstTime, 1);
    // The first reward skips the daily wait. hasRewardedKey is written below on either path, so
    // the shortcut is used once.
    const bool isFirstAfterLevelThree = store().isSet("DefaultSPinDoneX") && !store().hasKey(hasRewardedKey);
    if (!isFirstAfterLevelThree && !dailyWindow::hasPassed()) return;

    store().setInt(hasRewardedKey, 1);
    // Unclaimed rewards do not pile up: the flag is just set again and the day stays.
    store().setInt(availableKey, 1);
    schedualSpin();
}

void OTDailyBonus::schedualSpin() {
    clickOnDailySpinButton();
    dailyWindow::restart();
    NotificationExample::ScheduleNotificationForDailyBonus();
}

void OTDailyBonus::clickOnDailySpinButton() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    // Opening comes first, as the pages, buttons and chef are empty until then.
    dailySpin->open(opening);
    UnlockAllItems();
    restart(speaking, ShowPopupMessege("normal"));
}

void OTDailyBonus::UnlockAllItems() {
    const int today = currentDay();
    for (int number = 1; const Day& day : ItemsBg) {
        // On day 3 pages 1 to 3 look unlocked, 1 and 2 are ticked, and 3 has the halo if it can be
        // claimed.
        if (number <= today) day.page->sprite = ItemUnlockedBg;
        day.tick->setActive(number < today);
        day.halo->setActive(number == today && isRewardAvailable());
        ++number;
    }
    showButtons();
}

void OTDailyBonus::showButtons() {
    reminder->setActive(isRewardAvailable());
    if (!buttons) return;
    buttons->setActive(isRewardAvailable());
    comeBackNote->setActive(!isRewardAvailable());
}

Routine OTDailyBonus::ShowPopupMessege(const char* mood) {
    chef->ChangeAnimation(mood);
    speechBubble->hide();
    co_await seconds(secondsBeforeSpeaking);
    setText(*speech, isRewardAvailable() ? "Good to see you! This is for you:" : "Tomorrow I will have this for you:");
    // After a claim the stored day is the one to come, so the bubble holds tomorrow's reward.
    for (int number = 1; const Day& day : ItemsBg) day.reward->setActive(number++ == currentDay());
    speechBubble->show();
}

void OTDailyBonus::OnDoubleRewardClicked() {
    GameConstants::checkForWatchVideo() = videoTag;
    AdsUtility::showRewardedVideo();
}

void OTDailyBonus::claim(int times) {
    if (!isRewardAvailable()) return;
    const int today = currentDay();
    const auto index = static_cast<std::size_t>(today - 1);
    // Day 2 claimed double takes index 1 and gives 60 gems. Boosts are multiplied too.
    const Prize prize{rewards[index].good, rewards[index].amount * times};
    prize.grant();
    store().setInt(availableKey, 0);
    // Day 7 stays stored as 7, which is what makes it repeat.
    if (today + 1 < lastDay) store().setInt(currentDayKey, today + 1);

    today == 1 ? SoundManager::coinsAddSound() : SoundManager::sparckleSound();
    SoundManager::popUpSound();
    mainMenuUI->showGems();
    mainMenuUI->showCoins();
    showButtons();
    // The prize is already granted; without pages there is just nothing to animate.
    if (ItemsBg.empty()) return;

    const Day& day = ItemsBg[index];
    day.halo->hide();
    tween(day.tick->setScale(0).show()).scale(1, 0.4F, Ease::OutBack);
    celebrate(prize, day.tick->worldPosition());
    BonusforTommorrow();
}

void OTDailyBonus::BonusforTommorrow() {
    restart(speaking, ShowPopupMessege("happy"));
}

void OTDailyBonus::clickOnCrossButton() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    dailySpin->close({0.9F, 0.3F, 0.75F, 0.3F});
}

} // namespace saltmarrow
