/*
 * Fetches the remote values, writes them into the facade's advertising switches and then starts
 * advertising. InitializeFirebase counts the session and checks the dependencies; defaults, fetch,
 * activation and FetchComplete follow as a chain of callbacks. If the check fails, advertising
 * starts with the switches as they are. The tables of flags and numbers work in both directions,
 * giving defaults from the switches and writing results back. The geo, ad-level and keyed getters
 * answer with a default until _FirebaseOkToUse is set.
 */
#include "services/FirebaseManager.h"

#include "services/Tallyvane.h"
#include "services/Tallyvane_ByteBrew.h"
#include "services/ads/OpenAds.h"

namespace saltmarrow {

namespace {
constexpr double cacheSeconds = 12 * 60 * 60;
// Used both as defaults for the remote configuration and as the answers of the getters before it
// is ready.
constexpr int usualGeo = 1, usualAdOnLevel = 2;
constexpr const char* sessionKey = "SDKsessionNumber";

template <class T>
struct RemoteSwitch {
    const char* key;
    // A pointer to the member, so that one table row can read the switch for the defaults and
    // write it after the fetch.
    T AdSwitches::*target;
    /// Without one, the default is what the switch holds at start-up.
    std::optional<T> usual{};
};

// The size has to match the rows: a larger one would add entries with a null key and no target.
// Test mode has a default of its own, false, although the switch starts as true.
constexpr std::array<RemoteSwitch<bool>, 17> flags{{
    {"SDKEnableLogs", &AdSwitches::EnableLogs},
    {"SDKDoubleBannerAds", &AdSwitches::DoubleBannerAds},
    {"SDKEnableOpenAds", &AdSwitches::EnableOpenAds},
    {"SDKMultipleOpenAds", &AdSwitches::ShowMultipleOpenAds},
    {"SDKTestMode", &AdSwitches::isTestModeEnabled, false},
    {"SDKEnableQualityControl", &AdSwitches::EnableQualityControl},
    {"SDKEnableInAppReview", &AdSwitches::EnableInAppReview},
    {"SDKisBannerAdaptive", &AdSwitches::isBannerAdaptive},
    {"SDKEnableFirebaseLogs", &AdSwitches::enableFirebaseLogs},
    {"SDKisBannerAdmob", &AdSwitches::isBannerAdmob},
    {"SDKisOpenAdsAdmob", &AdSwitches::isOpenAdsAdmob},
    {"SDKEnableForceUpdate", &AdSwitches::EnableForceUpdate},
    {"SDKEnableNoInternetCheck", &AdSwitches::EnableNoInternetCheck},
    {"SDKareIntertitialsAdmob", &AdSwitches::areIntertitialsAdmob},
    {"SDKareRewardedAdmob", &AdSwitches::areRewardedAdmob},
    {"isRVInterAdmob", &AdSwitches::isRVInterAdmob},
    {"isBannerCollapseable", &AdSwitches::isBannerCollapseable},
}};

// Remote numbers travel as doubles and are cut to int in FetchComplete.
constexpr std::array<RemoteSwitch<int>, 4> numbers{{
    {"SDK_adTimerInter", &AdSwitches::adTimerInter},
    {"SDKmaxWaitToShowOpenAd", &AdSwitches::maxWaitToShowOpenAd, 7},
    {"UserReviewLevelNo", &AdSwitches::UserReviewLevelNo, 5},
    {"SDKSessionNumberToShowOpenAdFrom", &AdSwitches::SDKSessionNumberToShowOpenAdFrom},
}};

RemoteValueMap defaultsOf(const AdSwitches& switches) {
    RemoteValueMap defaults{{"geo", double{usualGeo}}, {"AdOnLevel", double{usualAdOnLevel}}};
    // The table's own default wins over the switch. Thus maxWaitToShowOpenAd goes in as 7 although
    // the switch holds 10, while adTimerInter, which has none, goes in as the switch's 0.
    for (const auto& [key, target, usual] : flags) defaults[key] = usual.value_or(switches.*target);
    for (const auto& [key, target, usual] : numbers)
        defaults[key] = static_cast<double>(usual.value_or(switches.*target));
    return defaults;
}

std::string summaryOf(const AdSwitches& now) {
    std::string line = "FirebaseFetchData:Complete: ";
    // Both helpers append to the same line and put nothing between label and value or between
    // entries, so any spacing has to be part of the label.
    const auto flag = [&](const char* label, bool value) { line.append(label).append(trueOrFalse(value)); };
    const auto number = [&](const char* label, int value) { line.append(label).append(std::to_string(value)); };
    flag("EnableLogs:", now.EnableLogs);
    flag(" TestMode:", now.isTestModeEnabled);
    flag(" MoreBanner: ", now.DoubleBannerAds);
    flag(" MultipleOpenAds: ", now.ShowMultipleOpenAds);
    flag(" QC: ", now.EnableQualityControl);
    flag(" OAds:", now.EnableOpenAds);
    number("AdTimer: ", now.adTimerInter);
    flag("S isBannerAdaptive", now.isBannerAdaptive);
    flag(" enableFirebaseLogs:", now.enableFirebaseLogs);
    number(" maxWaitToShowOpenAd:", now.maxWaitToShowOpenAd);
    flag(" EnableReview:", now.EnableInAppReview);
    number(" UserReviewLevelNo:", now.UserReviewLevelNo);
    flag(" isBannerAdmob:", now.isBannerAdmob);
    flag(" areRewardedAdmob:", now.areRewardedAdmob);
    flag(" areRVInterAdmob:", now.isRVInterAdmob);
    flag(" areIntertitialsAdmob:", now.areIntertitialsAdmob);
    flag(" isOpenAdsAdmob:", now.isOpenAdsAdmob);
    flag(" ForceUpdate:", now.EnableForceUpdate);
    flag(" EnableNoInternetCheck:", now.EnableNoInternetCheck);
    number(" SessionNumberToShowOpenAdFrom:", now.SDKSessionNumberToShowOpenAdFrom);
    flag(" isBannerCollapseable:", now.isBannerCollapseable);
    return line;
}

// Hands the value back, so that a getter can log and return in one expression.
template <class T>
T logged(std::string_view key, T value) {
    Tallyvane::log(fmt::format("Getting Remote Value for Key: {} Value:{}", key, value));
    return value;
}
} // namespace

void FirebaseManager::InitializeFirebase() {
    // Counted before the check, so that the number is ready on either path to startAdvertising.
    updateSessionNumber();
    remoteConfig->checkDependencies([this](const Failure& status) {
        // An empty status means success. That path reaches startAdvertising only through
        // FetchComplete; the failing one turns remote values off and starts it directly.
        if (!status) return setDefaultsAndFetch();
        logError("Could not resolve all Firebase dependencies: {}", *status);
        tallyvane().GetValuesFromFirebase = false;
        startAdvertising();
    });
}

void FirebaseManager::updateSessionNumber() {
    // Added to before it is read back, so the count includes the current session.
    store().add(sessionKey);
    SDKsessionNumber = store().getInt(sessionKey);
    Tallyvane::log(fmt::format("User Session No is {}", SDKsessionNumber));
}

void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(std::function<void(RemoteValueMap&)> addDefaults,
                                                         Action afterFetch) {
    // Both functions have to be registered before their moment comes: the first runs when the
    // defaults are collected, the second after a fetch has been activated. Registering again
    // replaces both.
    customRemoteValuesFuntion = std::move(addDefaults);
    setGameLogicRemoteValuesFuntion = std::move(afterFetch);
}

void FirebaseManager::callFirebaseCustomDefaults(RemoteValueMap& defaults) const {
    if (customRemoteValuesFuntion) customRemoteValuesFuntion(defaults);
    Tallyvane::log("Custom Default Values Set.");
}

void FirebaseManager::setDefaultsAndFetch() {
    RemoteValueMap defaults = defaultsOf(tallyvane());
    // The game's function receives the map with the built-in defaults already in it, so it can
    // change those as well as add its own.
    callFirebaseCustomDefaults(defaults);
    remoteConfig->setDefaults(std::move(defaults), [this] {
        // Set as soon as the defaults are in place, before any fetch. From here on the getters ask
        // the remote configuration, which can answer with defaults until fetched values are
        // activated.
        _FirebaseOkToUse = true;
        Tallyvane::log("Firebase is ready");
        if (!tallyvane().GetValuesFromFirebase) return;
        remoteConfig->fetch(cacheSeconds, [this] {
            // Fetched values don't take effect until they are activated, so the switches are read
            // only after that has succeeded.
            remoteConfig->activate([this](const Failure& failure) {
                if (!failure) FetchComplete();
            });
        });
    });
}

void FirebaseManager::FetchComplete() {
    Tallyvane& facade = tallyvane();
    // The switches are written before everything else here, because the game's function, the
    // summary and the steps after them should see the new values.
    for (const auto& flag : flags) facade.*flag.target = remoteConfig->get<bool>(flag.key);
    for (const auto& number : numbers) facade.*number.target = static_cast<int>(remoteConfig->get<double>(number.key));
    if (setGameLogicRemoteValuesFuntion) setGameLogicRemoteValuesFuntion();
    Tallyvane::log(summaryOf(facade));

    // A separate field of the facade, so it has to be brought in line with the fetched test mode
    // before advertising starts. The timer step below likewise needs the fetched adTimerInter.
    facade.usesTestUnits = facade.isTestModeEnabled;
    // The run's first interstitial need not wait.
    facade.setLastAdShownTime(facade.secondsSinceLastAd() + facade.adTimerInter);
    Tallyvane::log("Setting LAST at Fetch Complete.");
    if (facade.isRVInterAdmob) facade.enabelRVInterAds();
    startAdvertising();
}

// Reached from both outcomes of the start-up, so it can't assume that remote values have arrived.
void FirebaseManager::startAdvertising() const {
    byteBrew->initByteBrew();
    tallyvane().chosenOpenAds().CallFromFirebase_StartOpenAdFuntionality();
    tallyvane().isInternetAvailable();
}

bool FirebaseManager::shouldShowOpenAdsBasedOnSessionNo() const {
    // The named session itself counts: with 3, sessions 1 and 2 give false and session 3 gives
    // true. The initial 0 lets every session through.
    const bool isDue = SDKsessionNumber >= tallyvane().SDKSessionNumberToShowOpenAdFrom;
    Tallyvane::log(isDue ? "Session Check Matched for OpenAds. Should Show OpenAds."
                         : "OpenAds are Disabled because of Session Numbers.");
    return isDue;
}

int FirebaseManager::getGeoValue() const {
    // The value is held as a double, and the cast drops any fraction.
    return _FirebaseOkToUse ? static_cast<int>(remoteConfig->get<double>("geo")) : usualGeo;
}

int FirebaseManager::GetAdOnLevel() const {
    return _FirebaseOkToUse ? static_cast<int>(remoteConfig->get<double>("AdOnLevel")) : usualAdOnLevel;
}

int FirebaseManager::getReviewValue() const {
    return static_cast<int>(remoteConfig->get<double>("UserReviewLevelNo"));
}

std::int64_t FirebaseManager::getRemoteLong(std::string_view key, std::int64_t defaultValue) const {
    // Until the defaults are set, this getter and the three below return the caller's default and
    // log nothing. The number passes through a double, so whole numbers beyond 2^53 may lose their
    // last digits.
    return _FirebaseOkToUse ? logged(key, static_cast<std::int64_t>(remoteConfig->get<double>(key))) : defaultValue;
}

bool FirebaseManager::getRemoteValuebool(std::string_view key, bool defaultValue) const {
    if (!_FirebaseOkToUse) return defaultValue;
    const bool value = remoteConfig->get<bool>(key);
    // Logged as text, to match the "True" and "False" of the summary.
    logged(key, trueOrFalse(value));
    return value;
}

double FirebaseManager::getValueDouble(std::string_view key, double defaultValue) const {
    if (!_FirebaseOkToUse) return defaultValue;
    logged(key, defaultValue);
    return remoteConfig->get<double>(key);
}

std::string FirebaseManager::getValueString(std::string_view key, std::string defaultValue) const {
    if (!_FirebaseOkToUse) return defaultValue;
    logged(key, defaultValue);
    return remoteConfig->get<std::string>(key);
}

void SetFirebaseDefaults::onStart() {
    // Needs the facade's firebase link to be set, and has to run before the defaults are collected
    // for its own to be among them.
    tallyvane().firebase->setFirebaseRemoteValuesGameLogicFN(
        [](RemoteValueMap& defaults) {
            Tallyvane::log("customRemote");
            // An insert leaves keys that are already in the map as they are, so the built-in
            // defaults can't be overwritten here.
            defaults.insert({{"Var`", 1.0}, {"Var1", 2.0}, {"Var2", 3.0}, {"Var3", 4.0}});
            Tallyvane::log("customRemote End");
        },
        [] { Tallyvane::log("fetchRemoteValues"); });
}

} // namespace saltmarrow
