// Reports what the player does as design events. They all end in FbAnalytics, behind which no service stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace saltmarrow {

struct DesignEvent {
    std::string name;
    std::string parameterName{};
    std::string parameterValue{};

    bool operator==(const DesignEvent&) const = default;
};

struct FbAnalytics {
    static void LogEvent(std::string_view info, std::string_view parameterName = {},
                         std::string_view parameterValue = {});
    /// Where a service would be plugged in. Without one, events are dropped.
    static std::function<void(const DesignEvent&)>& service();
};

struct CustomAnalytics {
    static void logDesignEvent(std::string_view name);
    static void logLevelStarted(std::string_view level, std::string_view subLevel);
    static void logLevelFailed(std::string_view level, std::string_view subLevel);
    static void logLevelCompleted(std::string_view level, std::string_view subLevel);
    // These pass a late level as the parameter's name, and its sub-level as the value.
    static void logLevelStarted(std::string_view ignored, std::string_view level, std::string_view subLevel);
    static void logLevelFailed(std::string_view ignored, std::string_view level, std::string_view subLevel);
    static void logLevelCompleted(std::string_view ignored, std::string_view level, std::string_view subLevel);
    static void spent_virtual_currency(std::string_view currency, int amount);
    static void earn_virtual_currency(std::string_view currency, int amount);
    static void upgrade_item(std::string_view item, std::string_view detail);
    static void app_launch_event(std::string_view name, std::string_view value);
    /// The stored answer to the consent dialog. Once it has read as consent, it does so for the rest of the run.
    static int getConsentValue();
};

} // namespace saltmarrow
