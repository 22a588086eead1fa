// What the tests of the advertising layer share.
#pragma once

#include "core/map/Launch.h"
#include "platform/Analytics.h"
#include "playtest/AdSetup.h"
#include "playtest/MapSetup.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/Tallyvane.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace saltmarrow {

class AdsFixture : public testing::Test {
protected:
    using Json = nlohmann::json;
    using Lines = std::vector<std::string>;

    /// The layer fully started under these remote settings, over an empty scene, with level 2 open.
    void start(const Json& remote = Json::object()) {
        useRemoteSettings(game, remote.dump());
        winLevels(1);
        game.advance(1);
        game.open([](Node&) {});
        game.advance(0.5);
    }
    /// A new run that asks for its remote settings again.
    void restart() {
        game.restart(24 * 60 * 60);
        game.log.clear();
        std::filesystem::remove(LocalAnalytics::file());
    }
    void leaveAndReturn() {
        game.runtime().setFocused(false);
        game.runtime().setFocused(true);
        game.advance(0.5);
    }

    bool showsAd() const { return game.shows("AdScreen/Close"); }
    long timesLogged(std::string_view part) const {
        return std::ranges::count_if(game.log, [&](const std::string& line) { return line.find(part) != line.npos; });
    }
    /// What the two networks were asked to do, in order.
    Lines networkCalls() const {
        Lines calls;
        for (const std::string& line : game.log)
            if (line.starts_with("Admob: ") || line.starts_with("Max: ")) calls.push_back(line);
        return calls;
    }
    /// The parameter lists of the events of that name in the analytics file.
    static std::vector<Json> events(std::string_view name, std::string_view service = "FirstAnalytics") {
        std::vector<Json> found;
        std::istringstream lines(readFile(LocalAnalytics::file()).value_or(""));
        for (std::string line; std::getline(lines, line);)
            if (const Json event = Json::parse(line); event["event"] == name && event["service"] == service)
                found.push_back(event["parameters"]);
        return found;
    }

    Session game;
};

/// For tests that run once with every format on each network.
class OnEachNetwork : public AdsFixture, public testing::WithParamInterface<Network> {
protected:
    static bool isAdmob() { return GetParam() == Network::Admob; }
    static HouseAdNetwork& network() { return houseAds(GetParam()); }
    static Json onThisNetwork(Json remote = Json::object()) {
        for (const char* key :
             {"SDKisOpenAdsAdmob", "SDKisBannerAdmob", "SDKareIntertitialsAdmob", "SDKareRewardedAdmob"})
            remote[key] = isAdmob();
        return remote;
    }
    void startFilled(const Json& remote = Json::object()) {
        fillEveryFormat();
        start(onThisNetwork(remote));
    }
};

inline std::ostream& operator<<(std::ostream& out, Network network) {
    return out << nameOf(network);
}

inline const auto bothNetworks = testing::Values(Network::Admob, Network::Max);

} // namespace saltmarrow
