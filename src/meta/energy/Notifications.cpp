/*
 * Schedules the game's local notices in two ways. Three static methods each set up a one-off
 * reminder through a shared helper that turns a delay into a wall-clock due time. The component,
 * as it starts, asks for permission, registers its channel, cancels what is pending and schedules
 * one repeating notice, then leaves a routine running that polls once a second and hands due
 * notices to the deliver callback.
 */
#include "meta/energy/Notifications.h"

#include "platform/Notices.h"

namespace saltmarrow {

namespace {
constexpr const char* displayName = "Saltmarrow";

void scheduleReminder(const char* title, const char* text, std::int64_t delayMilliseconds, Colour colour,
                      Notice::Icon icon) {
    notices().schedule({.title = title,
                        .text = text,
                        .dueAt = gameClock().wallMilliseconds() + delayMilliseconds,
                        .colour = colour,
                        .icon = icon});
}

void scheduleForTomorrow(const char* title, const char* text) {
    scheduleReminder(title, text, Clock::millisecondsPerDay, {0, 0.6F, 1}, Notice::Icon::Message);
}
} // namespace

void NotificationExample::EnergyRefillScheduleSimple() {
    scheduleReminder("Simple notification", "Customize icon and color", 5000, {1, 0.3F, 0.15F}, Notice::Icon::Bell);
}

void NotificationExample::ScheduleNotificationForDailyBonus() {
    scheduleForTomorrow(displayName, "Your Daily Reward is Ready. ");
}

void NotificationExample::ScheduleNotificationForSubscription() {
    scheduleForTomorrow("Quillmere", "You Subscription Reward is Ready to be Collected.");
}

void DailyNotification::onStart() {
    constexpr int defaultImportance = 3;
    notices().requestPermission("android.permission.POST_NOTIFICATIONS");
    notices().registerChannel({channelID, channelName, "Generic notifications", defaultImportance});
    // Must come before ScheduleCustom: the other way round it would cancel the daily notice just
    // scheduled.
    if (notices().cancelAll())
        logDebug("Notification: Daily Notification Canceled.");
    else
        logWarning("Notification: Exception in Scheduling...{}", notices().lastError());
    ScheduleCustom();
    run(watch());
}

void DailyNotification::ScheduleCustom() const {
    // Multiplying before dividing keeps the hours exact: 6 hours give 21,600,000 ms. The same span
    // is the first delay and the repeat, so each start of the component puts the next notice a
    // full interval away.
    const std::int64_t interval = Hours * Clock::millisecondsPerDay / 24;
    const Notice daily{.title = displayName,
                       .text = MessageText,
                       .dueAt = gameClock().wallMilliseconds() + interval,
                       .repeatEvery = interval,
                       .id = NotificationID,
                       .channel = channelID};
    if (notices().schedule(daily))
        logDebug("Notification: Scheduled Success.");
    else
        logWarning("Notification: Exception in Creating...{}", notices().lastError());
}

Routine DailyNotification::watch() {
    for (;;) {
        co_await realSeconds(1);
        // A pass takes at most one notice, so several that fall due together are delivered about a
        // second apart. The callback must be set by then, as calling an empty std::function
        // throws.
        if (const auto due = notices().takeDue(gameClock().wallMilliseconds())) deliver(*due);
    }
}

} // namespace saltmarrow
