// Fetches the remote settings into the facade's switches, and sends the advertising side's analytics events.
#pragma once

#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"
#include "platform/ads/AdNetwork.h"
#include "services/AdSwitches.h"

namespace saltmarrow {

class Tallyvane_ByteBrew;

enum class AdStatus { AdRequest, AdImpression, AdClick, AdPaid };

class FirebaseManager : public Service {
public:
    enum class LevelType { Classic, Boss, Multiplayer, Challenge };
    enum class LevelStatus { LevelStart, LevelFailed, LevelComplete, LevelSkip };
    enum class LevelFailReason { NotApplicable, OutOfTime, OutOfMoves, Collided };

    Link<RemoteConfig> remoteConfig;
    Link<Analytics> analytics;
    Link<Tallyvane_ByteBrew> byteBrew;

    /// Counts the session, fetches the settings and then lets the networks start.
    void InitializeFirebase();
    bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
    /// The first adds the game's own defaults; the second runs once the fetched values are in force.
    void setFirebaseRemoteValuesGameLogicFN(std::function<void(RemoteValueMap&)> addDefaults, Action afterFetch);
    /// 1 in the first run.
    int getSessionNumber() const { return SDKsessionNumber; }
    bool shouldShowOpenAdsBasedOnSessionNo() const;

    // These give their defaults until the service is ready.
    int getGeoValue() const;
    int GetAdOnLevel() const;
    int getReviewValue() const;
    std::int64_t getRemoteLong(std::string_view key, std::int64_t defaultValue) const;
    bool getRemoteValuebool(std::string_view key, bool defaultValue) const;
    double getValueDouble(std::string_view key, double defaultValue) const;
    std::string getValueString(std::string_view key, std::string defaultValue) const;

    // An event that cannot be sent now is dropped.
    void logEvent(std::string_view eventName) const;
    void logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                          const std::string& value) const;
    void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName, int value) const;
    void logLevelProgression(LevelStatus status, LevelType type, int levelNumber, LevelFailReason reason);
    void logMaxAdData(AdStatus status, AdFormat format, const std::string& placeholder, const AdInfo* info) const;
    void logAdmobData(AdStatus status, AdFormat format, const std::string& placeholder, const AdInfo* info) const;
    /// The revenue event of the second network.
    void logAdImpression(const AdInfo& info) const;

private:
    void updateSessionNumber();
    void callFirebaseCustomDefaults(RemoteValueMap& defaults) const;
    void setDefaultsAndFetch();
    void FetchComplete();
    void startAdvertising() const;
    /// Logs `sentLine` if the event went out, else why it did not.
    void send(const AnalyticsEvent& event, const char* notReadyLine, const std::string& sentLine) const;
    void sendWithParameter(const std::string& eventName, const std::string& name,
                           const AnalyticsEvent::Value& value) const;

    std::function<void(RemoteValueMap&)> customRemoteValuesFuntion;
    Action setGameLogicRemoteValuesFuntion;
    bool _FirebaseOkToUse = false;
    int SDKsessionNumber = 0;
    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
};

/// Hands the manager the game's own remote defaults.
class SetFirebaseDefaults : public Component {
public:
    void onStart() override;
};

} // namespace saltmarrow
