/*
 * Prepares settings files and advertisement scripts for a playtest, and steps the session through
 * an advertisement until the game has taken note of its closing.
 */
#include "playtest/AdSetup.h"

#include "platform/HttpFetch.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

void useRemoteSettings(Session& game, std::string_view json) {
    const std::filesystem::path& folder = application().dataFolder;
    if (!writeFile(folder / "remote settings.json", json) ||
        !writeFile(folder / "services.json", R"({"remoteSettings": {"file": "remote settings.json"}})"))
        throw Error("the remote settings cannot be written");
    // Waiting after each frame keeps a fetch from finishing at a different frame in each run.
    game.afterFrame = HttpFetch::waitUntilIdle;
}

void fillEveryFormat() {
    for (const Network network : {Network::Admob, Network::Max})
        for (const AdFormat format : {AdFormat::Banner, AdFormat::MedRect, AdFormat::OpenAd, AdFormat::Interestitial})
            houseAds(network).script.fills[format] = true;
}

HouseAdNetwork& houseAds(Network network) {
    // The cast throws if the network is not a house one.
    return dynamic_cast<HouseAdNetwork&>(tallyvane().networks[network]);
}

void watchVideo(Session& game) {
    // The extra second leaves room for the Collect button to appear after the video's end.
    if (!game.advanceUntil([&] { return game.shows("AdScreen/Collect"); }, HouseAd::videoSeconds + 1))
        throw Error("no video is showing");
    closeAd(game);
}

void closeAd(Session& game) {
    game.tap("AdScreen/Close");
    game.frame();
    game.frame();
}

} // namespace saltmarrow
