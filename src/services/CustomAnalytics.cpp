/*
 * Turns what happens in the game into design events and sends them through FbAnalytics::LogEvent
 * to the function held by service(). Level events first pass logLevel, which picks either a name
 * for each level or a shared name with parameters. The consent value stands apart from this path
 * and comes from the store.
 */
#include "services/CustomAnalytics.h"

#include "engine/Engine.h"

#include <charconv>

namespace saltmarrow {

namespace {

/// Early levels each have an event name of their own; later ones share one and pass the level as a parameter.
void logLevel(std::string_view event, std::string_view level, std::string_view subLevel,
              bool levelNamesParameter = false) {
    constexpr int lastLevelWithOwnName = 50;
    // Text that doesn't start with a number leaves this at 0 and so counts as an early level.
    // Started level "12" with sub-level "3" becomes "level_started_12_3". Level "51" with "2" is
    // sent as "level_started", with either "51" = "2" or "Level" = "51_2" as its parameter.
    int number = 0;
    std::from_chars(level.data(), level.data() + level.size(), number);
    if (number <= lastLevelWithOwnName)
        FbAnalytics::LogEvent(fmt::format("{}_{}_{}", event, level, subLevel));
    else if (levelNamesParameter)
        FbAnalytics::LogEvent(event, level, subLevel);
    else
        FbAnalytics::LogEvent(event, "Level", fmt::format("{}_{}", level, subLevel));
}

} // namespace

std::function<void(const DesignEvent&)>& FbAnalytics::service() {
    static PerRun<std::function<void(const DesignEvent&)>> plugged;
    return *plugged;
}

void FbAnalytics::LogEvent(std::string_view info, std::string_view parameterName, std::string_view parameterValue) {
    // The event gets its own copies of the texts, so it may outlive the views passed in.
    if (service()) service()({std::string(info), std::string(parameterName), std::string(parameterValue)});
}

void CustomAnalytics::logDesignEvent(std::string_view name) {
    FbAnalytics::LogEvent(name);
}

void CustomAnalytics::logLevelStarted(std::string_view level, std::string_view subLevel) {
    logLevel("level_started", level, subLevel);
}

void CustomAnalytics::logLevelFailed(std::string_view level, std::string_view subLevel) {
    logLevel("level_failed", level, subLevel);
}

void CustomAnalytics::logLevelCompleted(std::string_view level, std::string_view subLevel) {
    logLevel("level_completed", level, subLevel);
}

// The extra first argument only selects this overload. Up to level 50 the event is the same as
// from the shorter one.
void CustomAnalytics::logLevelStarted(std::string_view, std::string_view level, std::string_view subLevel) {
    logLevel("level_started", level, subLevel, true);
}

void CustomAnalytics::logLevelFailed(std::string_view, std::string_view level, std::string_view subLevel) {
    logLevel("level_failed", level, subLevel, true);
}

void CustomAnalytics::logLevelCompleted(std::string_view, std::string_view level, std::string_view subLevel) {
    logLevel("level_completed", level, subLevel, true);
}

void CustomAnalytics::spent_virtual_currency(std::string_view currency, int amount) {
    FbAnalytics::LogEvent("spend_virtual_currency", currency, std::to_string(amount));
}

void CustomAnalytics::earn_virtual_currency(std::string_view currency, int amount) {
    FbAnalytics::LogEvent("earn_virtual_currency", currency, std::to_string(amount));
}

void CustomAnalytics::upgrade_item(std::string_view item, std::string_view detail) {
    FbAnalytics::LogEvent("item_updrade", item, detail);
}

void CustomAnalytics::app_launch_event(std::string_view name, std::string_view value) {
    FbAnalytics::LogEvent("AppLaunchTime", name, value);
}

int CustomAnalytics::getConsentValue() {
    constexpr int declined = 1;
    static PerRun<int> ConsentValue{-1};
    // The store is read again as long as the value is at most 1, so an answer given after the
    // first call is still noticed. With nothing stored, the initial -1 becomes 1 and the next call
    // reads again; a stored 2 is kept, and later changes to the store go unseen.
    if (*ConsentValue <= declined) *ConsentValue = store().getInt("ConsentValue", declined);
    return *ConsentValue;
}

} // namespace saltmarrow
