// The game's local notices: its three reminders, the daily one, and their delivery while the game runs.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

struct Notice;

struct NotificationExample {
    static void EnergyRefillScheduleSimple();
    static void ScheduleNotificationForDailyBonus();
    static void ScheduleNotificationForSubscription();
};

/// Lasts for the whole run. As it starts, the daily notice takes the place of all that were pending.
class DailyNotification : public Component {
public:
    std::string channelID = "DailyNotification";
    std::string channelName = "DailyNotificationCH";
    int NotificationID = 1234;
    int Hours = 24;
    std::string MessageText = "Your customers are hungry, chef!";
    /// Shows a notice that has fallen due.
    std::function<void(const Notice&)> deliver;

    void onStart() override;

private:
    void ScheduleCustom() const;
    Routine watch();
};

} // namespace saltmarrow
