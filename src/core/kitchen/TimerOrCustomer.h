// What is left of a level: the seconds on its clock, or the customers still to come.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class UiMAnager;

class TimerOrCustomer : public Component {
public:
    static constexpr int clockIcon = 0;
    static constexpr int timeToAdd = 40;
    static constexpr int extraCustomers = 4;

    Link<UiMAnager> uiManager;
    Link<Label> textOfTask;
    Link<Image> customerOfTimer;
    /// The clock, then the customer.
    std::vector<Sprite> customerOrTimerSprite;

    void setTargetIconAndText(int iconNumber, int totalTarget);
    void stopTime() { timeCoroutine.stop(); }
    /// A clock that is running begins its second afresh.
    void resumeClockTime();
    void addSecondsTime();
    void decreaseCustomer() { totalToDecrease = extraCustomers; }
    void subtractCustomer();

private:
    void runClock() { restart(timeCoroutine, tick()); }
    Routine tick();
    void showCount();

    Handle timeCoroutine;
    int totalToDecrease = 0;
};

} // namespace saltmarrow
