/*
 * Starts the game against a small web server on this machine and checks which remote settings it
 * accepts, keeps or ignores. The server runs on its own thread for the length of a test, while the
 * test changes the answer, moves the clock and launches the game again. What the game made of the
 * answer is read from its ads, its setting values and its log. Besides the normal answer, the
 * server has paths that never finish, redirect to a file or break off.
 */
#include "core/data/RemoteValues.h"
#include "platform/HttpFetch.h"
#include "platform/LocalRemoteConfig.h"
#include "services/AdsFixture.h"

#include <httplib.h>

#include <future>

namespace saltmarrow {
namespace {

constexpr double hour = 60 * 60;

/// Answers "/settings" on the loopback interface with `answer`; "/silent" only once the test is over.
class RemoteSettings : public AdsFixture {
protected:
    RemoteSettings() {
        using httplib::Request, httplib::Response;
        server.Get("/settings", [this](const Request&, Response& response) {
            const std::scoped_lock lock(guard);
            ++requests;
            response.set_content(answer, "application/json");
        });
        // The future is shared because the handler must be copyable, which a plain future is not.
        // Requests wait here until the destructor releases them.
        server.Get("/silent", [ended = end.get_future().share()](const Request&, Response&) { ended.wait(); });
        server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
        // Promises 100 bytes, sends two and then reports failure, so the connection ends in the
        // middle of the answer.
        server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                              return sent == 0 && sink.write("{}", 2);
                                          });
        });
        // The system picks a free port. It has to be known before the thread starts listening, as
        // all the addresses are built from it.
        root = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~RemoteSettings() override {
        // Waiting requests are released first. Otherwise the server could not finish them, and
        // joining its thread would hang.
        end.set_value();
        server.stop();
        listening.join();
    }

    void serve(std::string text) {
        // The handler reads the answer on the server's thread, so a change needs the same lock.
        const std::scoped_lock lock(guard);
        answer = std::move(text);
    }
    void launchAfter(double seconds, const std::string& path = "/settings") {
        game.restart(seconds);
        game.log.clear();
        // The key in the address is there to be searched for in the log, where it must not appear.
        const Json settings{{"remoteSettings", {{"address", root + path + "?key=s3cret"}}}};
        ASSERT_TRUE(writeFile(application().dataFolder / "services.json", settings.dump()));
        // Waiting for the fetch after every frame makes the answer arrive at a predictable time.
        // For the silent path that wait would never end, so there the game's own patience has to
        // run out.
        game.afterFrame = path == "/silent" ? nullptr : HttpFetch::waitUntilIdle;
        game.launch();
        ASSERT_TRUE(game.advanceUntilScene(menuSceneName, 3));
        game.advance(LocalRemoteConfig::secondsOfPatience + 1);
    }

    std::string root;
    std::atomic<int> requests = 0;

private:
    httplib::Server server;
    std::thread listening;
    std::promise<void> end;
    std::mutex guard;
    std::string answer;
};

TEST_F(RemoteSettings, ChangeWhatTheGameDoesAndAreCachedForTwelveHours) {
    skipFirstLaunch();
    winLevels(1);
    skipPopups();
    // An ad is made available first, so its absence after the tap is due to the settings and not
    // to an empty network.
    const auto levelButtonBringsAnAd = [&] {
        houseAds(Network::Max).script.fills[AdFormat::Interestitial] = true;
        tallyvane().isInterestitialAvailable();
        game.advance(0.2);
        tapThrough(game, {"Level 2"});
        return showsAd();
    };
    serve(R"({"geo": 0.9})");
    launchAfter(0);
    EXPECT_TRUE(levelButtonBringsAnAd());

    serve(R"({"geo": 1})");
    // At 11.9 hours the first answer still counts, so the new one is not even requested. Another
    // 0.2 hours pass the limit of twelve and bring it in.
    launchAfter(11.9 * hour);
    EXPECT_TRUE(levelButtonBringsAnAd());
    EXPECT_EQ(requests, 1);
    launchAfter(0.2 * hour);
    EXPECT_FALSE(levelButtonBringsAnAd());

    serve(R"({"AdOnLevel": 7})");
    // The clock goes back by an hour, so the cached answer carries a time still to come and must
    // be fetched again.
    launchAfter(-hour);
    EXPECT_EQ(RemoteValues::GetAdAfterLevel(), 7) << "an answer from the future is not fresh";
    serve("<html>");
    launchAfter(13 * hour);
    EXPECT_EQ(RemoteValues::GetAdAfterLevel(), 7) << "the last good answer outlasts a bad one";
}

TEST_F(RemoteSettings, ThatAreBadAreLoggedAndTheDefaultsHold) {
    // The cases are JSON that breaks off, a list in place of an object, very deep nesting, an
    // answer over the size limit, values of the wrong type or range, and then paths that fail to
    // deliver anything.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/settings", R"({"AdOnLevel": 7)"},
        {"/settings", R"([{"AdOnLevel": 7}])"},
        {"/settings", std::string(30'000, '[') + std::string(30'000, ']')},
        {"/settings", R"({"AdOnLevel": 7})" + std::string(LocalRemoteConfig::sizeLimit, ' ')},
        {"/settings", R"({"AdOnLevel": "7", "SDKEnableLogs": 0})"},
        {"/settings", R"({"AdOnLevel": 1e30, "geo": null})"},
        {"/missing", ""},
        {"/cut", ""},
        {"/to-file", ""},
        {"/silent", ""},
    };
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(path + text.substr(0, 40));
        serve(text);
        // Thirteen hours are more than the cache lasts, so each case makes its own request.
        launchAfter(13 * hour, path);
        // An answer can be refused as a whole or one setting at a time, and either message will
        // do.
        EXPECT_GT(timesLogged("No remote settings") + timesLogged("Ignoring the remote setting"), 0);
        EXPECT_EQ(timesLogged("s3cret"), 0);
        EXPECT_EQ(RemoteValues::GetAdAfterLevel(), 2);
        EXPECT_TRUE(tallyvane().EnableLogs && tallyvane().isRewardedVideoAvailable());
    }
}

TEST_F(RemoteSettings, AFetchReadsNoFileUnlessAllowedAndCanBeCancelled) {
    const HttpFetch file({.address = "file:///dev/null"});
    HttpFetch silent({.address = root + "/silent"});
    // Cancelling has to come before the wait below, because this request would otherwise stay open
    // until the test ends.
    silent.cancel();
    HttpFetch::waitUntilIdle();
    EXPECT_NE(file.error(), "");
    EXPECT_EQ(silent.error(), "cancelled");
}

} // namespace
} // namespace saltmarrow
