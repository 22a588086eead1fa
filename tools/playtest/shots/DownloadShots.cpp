/*
 * Pictures the download screens by running real taps against a local BundleServer. Each shot is a
 * list of steps wrapped by withServer, which starts the server, puts the downloads on offer and
 * opens the map before the steps run. The steps build on one another: fetchFunfair goes through
 * openBrowser, and the busy shot adds stallHalfway on top. Waiting is done on what the screen
 * shows, not on fixed times, wherever a transfer is involved.
 */
#include "playtest/BundleServer.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"

namespace saltmarrow {

namespace {
using Steps = std::function<void(Session&, BundleServer&)>;

/// From a map with every kind of download on offer.
Shot withServer(std::string name, Steps steps) {
    // The server is a local of the lambda, so it lasts exactly as long as the steps. Its downloads
    // are offered before the map opens. Three levels are won, which is why the steps tap "Level
    // 4".
    return {std::move(name), [steps](Session& game) {
                BundleServer server;
                offerEveryDownload(server);
                openMapAfter(game, 3);
                steps(game, server);
            }};
}

void stallHalfway(Session& game, BundleServer& server, const char* button, const char* bar) {
    // The stall has to be set before the tap that starts the transfer. It names one archive, so
    // other downloads still run to their end.
    server.setHalfway("Regatta.zip", BundleServer::Halfway::Stall);
    game.tap(button);
    // The bar stops near one half, so the test is for a little less: waiting for 0.5 exactly could
    // hang on rounding.
    awaitDownload(game, [&] { return game.find(bar)->image().fillAmount > 0.49F; });
    game.advance(1);
}

// Takes a server it has no use for, so that it fits Steps and can be handed to withServer as it
// is.
void openBrowser(Session& game, BundleServer&) {
    tapThrough(game, {"Downloads"});
    awaitDownload(game, [&] { return game.shows("Entries/Funfair"); });
}

void fetchFunfair(Session& game, BundleServer& server) {
    openBrowser(game, server);
    game.tap("Funfair/Download");
    awaitDownload(game, [&] { return game.shows("Scenes/Funfair"); });
}

const Shots screens{
    withServer("download-button", [](Session& game, BundleServer&) { tapThrough(game, {"Level 4"}); }),
    withServer("download-progress",
               [](Session& game, BundleServer& server) {
                   tapThrough(game, {"Level 4"});
                   stallHalfway(game, server, "Update", "DownloadScreen/Fill");
               }),
    withServer("download-offline",
               [](Session& game, BundleServer&) {
                   // Cut off after withServer has opened the map, so that it is the update that
                   // meets the lost connection.
                   application().isOnline = false;
                   tapThrough(game, {"Level 4", "Update"});
               }),
    withServer("download-browser", openBrowser),
    withServer("download-browser-busy",
               [](Session& game, BundleServer& server) {
                   fetchFunfair(game, server);
                   stallHalfway(game, server, "Crate", "Loading/Fill");
               }),
    withServer("download-browser-done",
               [](Session& game, BundleServer& server) {
                   fetchFunfair(game, server);
                   game.tap("Crate");
                   awaitDownload(game, [&] { return !game.shows("Invitation"); });
               }),
    withServer("download-scene",
               [](Session& game, BundleServer& server) {
                   fetchFunfair(game, server);
                   tapThrough(game, {"Scenes/Funfair"});
               }),
};
} // namespace

} // namespace saltmarrow
