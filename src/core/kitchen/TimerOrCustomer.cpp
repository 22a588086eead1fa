/*
 * A single number, totalToDecrease, stands for seconds or for customers, and a running tick is
 * what marks it as seconds. The clock lowers it by itself, while customers are taken off through
 * subtractCustomer, which does nothing as long as the clock runs.
 */
#include "core/kitchen/TimerOrCustomer.h"

#include "core/kitchen/GameManager.h"
#include "core/kitchen/UiMAnager.h"
#include "services/AdsManager.h"

namespace saltmarrow {

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int totalTarget) {
    if (AdsManager::isBuffetMode()) return;
    totalToDecrease = totalTarget;
    if (iconNumber >= 0 && iconNumber < std::ssize(customerOrTimerSprite))
        customerOfTimer->sprite = customerOrTimerSprite[static_cast<std::size_t>(iconNumber)];
    if (iconNumber == clockIcon) runClock();
    showCount();
}

void TimerOrCustomer::resumeClockTime() {
    if (timeCoroutine.isRunning()) runClock();
}

void TimerOrCustomer::addSecondsTime() {
    // A clock that had run down to 0 starts again from 40.
    totalToDecrease += timeToAdd;
    runClock();
}

void TimerOrCustomer::subtractCustomer() {
    if (timeCoroutine.isRunning()) return;
    if (!AdsManager::isBuffetMode() && totalToDecrease > 0) --totalToDecrease;
    showCount();
}

Routine TimerOrCustomer::tick() {
    // The wait comes before the subtraction, so a total of 3 shows 2, 1 and 0 after one, two and
    // three seconds, and the level ends with the 0.
    do {
        co_await seconds(1);
        --totalToDecrease;
        showCount();
    } while (totalToDecrease > 0);
    uiManager->timeEndOfLevel();
}

void TimerOrCustomer::showCount() {

    textOfTask->text = GameManager::isBonusLevel() ? "--" : std::to_string(totalToDecrease);
}

} // namespace saltmarrow
