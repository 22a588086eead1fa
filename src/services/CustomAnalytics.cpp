#include "services/CustomAnalytics.h"

#include "engine/base/PerRun.h"

#include <charconv>

namespace saltmarrow {

namespace {

/// Early levels each have an event name of their own; later ones share one and pass the level as a parameter.
void logLevel(const std::string& event, std::string_view level, std::string_view subLevel) {
    constexpr int lastLevelWithOwnName = 50;
    int number = 0;
    std::from_chars(level.data(), level.data() + level.size(), number);
    const std::string both = std::string(level).append("_").append(subLevel);
    if (number <= lastLevelWithOwnName)
        FbAnalytics::LogEvent(event + "_" + both);
    else
        FbAnalytics::LogEvent(event, "Level", both);
}

} // namespace

std::function<void(const DesignEvent&)>& FbAnalytics::service() {
    static PerRun<std::function<void(const DesignEvent&)>> plugged;
    return *plugged;
}

void FbAnalytics::LogEvent(std::string_view info, std::string_view parameterName, std::string_view parameterValue) {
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

void CustomAnalytics::spent_virtual_currency(std::string_view currency, int amount) {
    FbAnalytics::LogEvent("spend_virtual_currency", currency, std::to_string(amount));
}

void CustomAnalytics::earn_virtual_currency(std::string_view currency, int amount) {
    FbAnalytics::LogEvent("earn_virtual_currency", currency, std::to_string(amount));
}

void CustomAnalytics::upgrade_item(std::string_view item, std::string_view detail) {
    FbAnalytics::LogEvent("item_updrade", item, detail);
}

} // namespace saltmarrow
