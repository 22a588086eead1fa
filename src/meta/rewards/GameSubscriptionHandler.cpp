/*
 * Runs the 24-hour reward from a single stored start time, from which the countdown and the claim
 * check both work out what is left. The countdown shows the timer button and swaps it for the
 * claim button at zero. Shortly after the map starts, a reward that is due is also claimed
 * unasked, once the popups are clear. Granting stores a new start, restarts the countdown and
 * opens the congratulation, whose closing sets off the celebration.
 */
#include "meta/rewards/GameSubscriptionHandler.h"

#include "core/data/GameConstants.h"
#include "core/map/MapPopups.h"
#include "core/screens/SoundManager.h"
#include "meta/energy/Notifications.h"
#include "meta/energy/StoredTime.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/shop/Packs.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
constexpr std::int64_t requiredDifference = Clock::millisecondsPerDay;
constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr double secondsAfterMapStart = 3.5;
constexpr Pop closing{0.6F, 0.05F, 0.7F, 0.1F};

// Zero or less means that the reward is due.
std::int64_t millisecondsLeft() {
    const std::int64_t start = storedTime(GameConstants::subscriptionInMiliSecondsToStore);
    return start + requiredDifference - gameClock().wallMilliseconds();
}

void playClick() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
}
} // namespace

void GameSubscriptionHandler::onStart() {
    restart(countdown, TimerRunning());
    after(secondsAfterMapStart, [this] { initializeSubscription(); });
}

void GameSubscriptionHandler::initializeSubscription() {
    // The claim may run much later than this check, and the player may have used the claim button
    // meanwhile. ClaimSubscriptionReward therefore checks the time again.
    if (millisecondsLeft() <= 0) popups->whenClear([this] { ClaimSubscriptionReward(); });
}

Routine GameSubscriptionHandler::TimerRunning() {
    // Needed on each restart, because the countdown before it may have ended with the claim button
    // showing.
    claimButton->hide();
    timerButton->show();
    // The wall clock is read each time, since the machine may have slept.
    for (std::int64_t left = millisecondsLeft(); left > 0; left = millisecondsLeft()) {
        // 3,725,400 ms left make 3,725 whole seconds, shown as 01:02:05.
        const std::int64_t whole = left / millisecondsPerSecond;
        for (const Link<Label>& label : timerTexts)
            label->text = fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
        // Until the whole seconds go down by one, which is a moment away when a period has just begun.
        const std::int64_t untilNextSecond = left % millisecondsPerSecond + 1;
        // With 3,725,400 ms left this waits 401 ms, leaving 3,724,999, which reads 01:02:04. A
        // wait of 400 would land on 3,725,000 and show the same second again.
        co_await realSeconds(static_cast<double>(untilNextSecond) / millisecondsPerSecond);
    }
    // When the period is already over at the start, the loop never runs, and the labels get their
    // text only here.
    for (const Link<Label>& label : timerTexts) label->text = "00:00:00";
    claimButton->show();
    timerButton->hide();
}

void GameSubscriptionHandler::ClaimSubscriptionReward() {
    if (millisecondsLeft() <= 0) GiveSubscriptionReward();
}

// Checks no time itself; callers that must respect the period go through ClaimSubscriptionReward.
void GameSubscriptionHandler::GiveSubscriptionReward() {
    const Pack& reward = packs::subSciptionOffer;
    for (const Prize prize : reward.contents()) prize.grant();
    // Comes after the grants, so that the coins shown include the reward.
    mainMenuUI->showCoins();
    CustomAnalytics::earn_virtual_currency("coins", reward.coins);
    SubscriptionDelayStartOver();
    clickOnCongratulationDialogue(reward);
}

void GameSubscriptionHandler::SubscriptionDelayStartOver() {
    // Must come before the restart: with the old start, the countdown would find no time left and
    // offer the claim button again.
    storeTimeNow(GameConstants::subscriptionInMiliSecondsToStore);
    NotificationExample::ScheduleNotificationForSubscription();
    restart(countdown, TimerRunning());
}

void GameSubscriptionHandler::clickOnSubscriptionButton() {
    playClick();
    CustomAnalytics::logDesignEvent("SubscriptionOpened");
    subscriptionDialogue->open(opening);
}

void GameSubscriptionHandler::clickOnSubscriptionOfferButton() {
    playClick();
    subscriptionDialogue->dismiss();
    subsciptionOfferDialogue->open(opening);
}

void GameSubscriptionHandler::clickOnCongratulationDialogue(const Pack& pack) {
    playClick();
    // Set before the dialogue opens, since granted() dereferences it unchecked. Only the address
    // is kept, so the pack must outlive the congratulation and can't be a temporary.
    lastGranted = &pack;
    // Either dialogue may be open at this point, so both are dismissed.
    subscriptionDialogue->dismiss();
    subsciptionOfferDialogue->dismiss();
    congratulationDialogue->open(opening);
}

void GameSubscriptionHandler::clickOnCrossButtonOfSubscription() {
    playClick();
    CustomAnalytics::logDesignEvent("SubscriptionClosed");
    subscriptionDialogue->close(closing);
}

void GameSubscriptionHandler::clickOnCrossButtonOfOfferDialogue() {
    playClick();
    subsciptionOfferDialogue->close(closing);
}

void GameSubscriptionHandler::clickOnCrossButtonOfCongrates() {
    // Only a close that reports success goes on, so a tap that closes nothing doesn't repeat the
    // celebration.
    if (!congratulationDialogue->close({0.6F, 1.3F, 0.6F, 0.5F})) return;
    playClick();
    celebrate(granted());
}

} // namespace saltmarrow
