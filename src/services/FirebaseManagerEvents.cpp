// The events of FirebaseManager.
#include "services/FirebaseManager.h"

#include "services/Tallyvane.h"
#include "services/Tallyvane_ByteBrew.h"

namespace saltmarrow {

namespace {
constexpr const char* notReady = "Firebase is not Ready to use for Analytics.";
constexpr const char* hasIssues = "Firebase has issues cannot log Event.";
constexpr const char* notAvailable = "N.A";

// Each table keeps its names in the order of its enum's members, since nameIn uses the member's
// number as the index. A member added or moved without its name sends events under the wrong name.
constexpr std::array adStatusNames{"AdRequest", "AdImpression", "AdClick", "AdPaid"};
constexpr std::array levelTypeNames{"Classic", "Boss", "Multiplayer", "Challenge"};
constexpr std::array levelStatusNames{"LevelStart", "LevelFailed", "LevelComplete", "LevelSkip"};
constexpr std::array failReasonNames{"NotApplicable", "OutOfTime", "OutOfMoves", "Collided"};

// LevelStatus::LevelComplete, for example, is 2 and gives "LevelComplete". A member beyond the end
// of its table makes at() throw instead of reading past the array.
std::string nameIn(const auto& names, auto member) {
    return names.at(static_cast<std::size_t>(member));
}

/// What an ad event says of its advertisement.
struct AdFacts {
    Network platform;
    // What a caller leaves out stays "N.A", so the event has the same parameters for every status.
    // The positional initializers in logMaxAdData and logAdmobData depend on this field order.
    std::string placeholder = notAvailable, source = notAvailable, unit = notAvailable, currency = notAvailable;
    AnalyticsEvent::Value revenue = notAvailable;
};

AnalyticsEvent adEvent(AdStatus status, AdFormat format, const AdFacts& facts, int level,
                       const std::string& levelType) {
    return {nameIn(adStatusNames, status),
            {{"Placeholder", facts.placeholder},
             {"LevelNo", level},
             {"AdSource", facts.source},
             {"AdPlatform", nameOf(facts.platform)},
             {"AdUnitName", facts.unit},
             {"Currency", facts.currency},
             {"Revenue", facts.revenue},
             {"LevelNo", level},
             {"LevelType", levelType},
             {"AdFormat", nameOf(format)}}};
}
} // namespace

// The log switch is tested before readiness, so when both fail the log names the switch. An empty
// sentLine keeps a success silent; logLevelProgression passes one because it has already logged
// its own line.
void FirebaseManager::send(const AnalyticsEvent& event, const char* notReadyLine, const std::string& sentLine) const {
    if (!tallyvane().enableFirebaseLogs)
        return Tallyvane::log("Firebase Custom Logs are Disabled. No Custom event will be logged.");
    if (!_FirebaseOkToUse) return Tallyvane::log(notReadyLine);
    analytics->logEvent(event);
    if (!sentLine.empty()) Tallyvane::log(sentLine);
}

void FirebaseManager::sendWithParameter(const std::string& eventName, const std::string& name,
                                        const AnalyticsEvent::Value& value) const {
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // Without a name, or with empty text, the event still goes out but carries no parameter. An
    // int never formats to empty text, so a value of 0 is sent.
    if (name.empty() || text.empty()) return send({eventName}, notReady, "FBEvent Loged: " + eventName);
    send({eventName, {{name, value}}}, notReady,
         fmt::format("FBEvent Loged Parameterized: {} {} {}", eventName, name, text));
}

void FirebaseManager::logEvent(std::string_view eventName) const {
    const std::string name(eventName);
    // This call stands outside send, so neither the Firebase log switch nor its readiness holds it
    // back.
    byteBrew->logSimpleEvent(name);
    sendWithParameter(name, {}, {});
}

void FirebaseManager::logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                                       const std::string& value) const {
    byteBrew->logParametierizedEvent(eventName, parameterName, value);
    sendWithParameter(eventName, parameterName, value);
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                                    int value) const {
    sendWithParameter(eventName, parameterName, value);
}

void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int levelNumber, LevelFailReason reason) {
    const std::string statusName = nameIn(levelStatusNames, status), reasonName = nameIn(failReasonNames, reason);
    // Stored before sending, because the ad events carry the current level and type and need them
    // even if this event is dropped. Until the first progression they are -1 and "Default".
    currentLevelNumber = levelNumber;
    currentLevelType = nameIn(levelTypeNames, type);
    Tallyvane::log(
        fmt::format("ProgressionEvent::{}:{}:{}: {}", statusName, currentLevelType, levelNumber, reasonName));
    send({statusName, {{"LevelType", currentLevelType}, {"LevelNo", levelNumber}, {"LevelFailReason", reasonName}}},
         hasIssues, {});
}

void FirebaseManager::logMaxAdData(AdStatus status, AdFormat format, const std::string& placeholder,
                                   const AdInfo* info) const {
    const bool isRequest = status == AdStatus::AdRequest;
    // Only a request may come without info; this return keeps the reads of info below off a null
    // pointer.
    if (!isRequest && !info)
        return Tallyvane::log(
            "Critical Issue Found, Max Data is Null and AdStatus is no Requesting. Check Integration.");
    // For a request the placeholder argument is ignored, and source, unit and revenue stay "N.A"
    // too.
    const AdFacts facts =
        isRequest ? AdFacts{.platform = Network::Max, .currency = "USD"}
                  : AdFacts{Network::Max, placeholder, info->networkName, info->unitId, "USD", info->revenue()};
    send(adEvent(status, format, facts, currentLevelNumber, currentLevelType), hasIssues,
         isRequest ? "Max Request Data Log Successful" : "Max Ad Data Log Successful");
}

void FirebaseManager::logAdmobData(AdStatus status, AdFormat format, const std::string& placeholder,
                                   const AdInfo* info) const {
    AdFacts facts{Network::Admob, placeholder};
    // Every other status, and AdPaid without info, leaves currency and revenue at "N.A".
    if (status == AdStatus::AdPaid && info) {
        facts.currency = info->currency;
        // Micros are millionths, so 2,500,000 becomes 2.5. Passing through float keeps about seven
        // significant digits.
        facts.revenue = static_cast<double>(static_cast<float>(info->micros) / 1e6F);
    }
    send(adEvent(status, format, facts, currentLevelNumber, currentLevelType), hasIssues,
         "Admob Ad Data Log Successful");
}

void FirebaseManager::logAdImpression(const AdInfo& info) const {
    // This event bypasses send, so enableFirebaseLogs does not affect it and no line is logged.
    if (!_FirebaseOkToUse) return;
    analytics->logEvent({"ad_impression",
                         {{"ad_platform", "AppLovin"},
                          {"ad_source", info.networkName},
                          {"ad_unit_name", info.unitId},
                          {"ad_format", info.format},
                          {"value", info.revenue()},
                          {"currency", "USD"}}});
}

} // namespace saltmarrow
