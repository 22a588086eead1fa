/*
 * Runs an HTTP server on the loopback interface that hands out files from memory and can stall or
 * drop a download at its middle. The server answers on threads of its own while the test changes
 * files from outside, so the file map is touched under one lock, and a condition variable wakes a
 * stalled answer. publish() packs scenes and serves them, and setDownloadSettings() points the
 * game at the addresses.
 */
#include "playtest/BundleServer.h"

#include "bundle/Pack.h"
#include "engine/assets/Atlases.h"
#include "platform/BundleFormat.h"
#include "playtest/TemporaryFolder.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <thread>

namespace saltmarrow {

namespace {
void write(const std::filesystem::path& file, std::string_view bytes) {
    if (!writeFile(file, bytes)) throw Error("{} cannot be written", file.string());
}

/// The title picture stands in for the scene's own.
void writeScene(const std::filesystem::path& folder, const std::string& name, int edition) {
    constexpr std::string_view backdrop = "splash/backdrop";
    std::string atlas = textAsset("atlas/splash.atlas");
    for (const AtlasPage& page : pagesOf(atlas)) write(folder / page.file, textAsset("atlas/" + page.file));
    // The pages are read from the atlas above, before replace() changes it. Only the region's name
    // changes, for instance to Regatta/backdrop.
    write(folder / "scene.atlas", atlas.replace(atlas.find(backdrop), backdrop.size(), name + "/backdrop"));
    write(folder / sceneListEntry, fmt::format("edition{}/{}.scene\n", edition, name));
}
} // namespace

struct BundleServer::State {
    struct File {
        std::string bytes;
        Halfway halfway = Halfway::GoOn;
        int requests = 0;
    };

    httplib::Server server;
    // This initializer uses the server, so it has to be declared after it.
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex lock;
    std::condition_variable changed;
    // A map never moves its entries, so an answer under way can hold on to its File while others
    // are added.
    std::map<std::string, File> files;
    std::thread listener;

    void answer(const std::string& name, httplib::Response& response) {
        const std::lock_guard guard(lock);
        File& file = files[name];
        ++file.requests;
        response.status = file.bytes.empty() ? 404 : 200;
        if (file.bytes.empty()) return;
        // The provider runs after this method has returned and released the lock. It sends its own
        // copy of the bytes, so serve() can replace the file meanwhile.
        response.set_content_provider(file.bytes.size(), "application/octet-stream",
                                      [this, &file, bytes = file.bytes](std::size_t sent, std::size_t, auto& sink) {
                                          // The first half is rounded up: 5 bytes go out as 3 and
                                          // 2, and a single byte goes at once, without a halfway
                                          // point.
                                          if (sent == 0) return sink.write(bytes.data(), (bytes.size() + 1) / 2);
                                          return mayGoOn(file) && sink.write(&bytes[sent], bytes.size() - sent);
                                      });
    }

    // Blocks for as long as the file is set to Stall. False, upon HangUp, breaks the transfer off.
    bool mayGoOn(const File& file) {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return file.halfway != Halfway::Stall; });
        return file.halfway == Halfway::GoOn;
    }
};

BundleServer::BundleServer() : state(std::make_unique<State>()) {
    if (state->port < 0) throw Error("no port is free on the loopback interface");
    state->server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        state->answer(request.matches[1], response);
    });
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    // It cannot be stopped before it runs.
    while (!state->server.is_running()) std::this_thread::yield();
}

BundleServer::~BundleServer() {
    {
        const std::lock_guard guard(state->lock);
        // Stalled answers have to be let go before stop() and join(), or the listener would wait
        // for them forever.
        for (auto& [name, file] : state->files) file.halfway = Halfway::HangUp;
    }
    state->changed.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string BundleServer::address(std::string_view file) const {
    return fmt::format("http://127.0.0.1:{}/{}", state->port, file);
}

void BundleServer::publish(const std::vector<std::string>& names, int edition) {
    const TemporaryFolder sources;
    std::vector<std::filesystem::path> folders;
    for (const std::string& name : names) writeScene(folders.emplace_back(sources.path / name), name, edition);
    for (const auto& [file, bytes] : packBundles(folders, address(""))) serve(file, bytes);
}

// The request count and the halfway behaviour stay as they were. With empty bytes the file is
// answered with 404.
void BundleServer::serve(const std::string& file, std::string bytes) {
    const std::lock_guard guard(state->lock);
    state->files[file].bytes = std::move(bytes);
}

std::string BundleServer::contentsOf(const std::string& file) const {
    const std::lock_guard guard(state->lock);
    return state->files[file].bytes;
}

void BundleServer::setHalfway(const std::string& file, Halfway behaviour) {
    const std::lock_guard guard(state->lock);
    state->files[file].halfway = behaviour;
    state->changed.notify_all();
}

// Requests answered with 404 count too, and a name never asked for gives 0.
int BundleServer::requestsFor(const std::string& file) const {
    const std::lock_guard guard(state->lock);
    return state->files[file].requests;
}

void setDownloadSettings(const std::map<std::string, std::string>& settings) {
    write(application().dataFolder / "services.json", nlohmann::json{{"downloads", settings}}.dump());
}

void offerEveryDownload(BundleServer& server) {
    server.publish({"Regatta", "Funfair", "Lighthouse"});
    setDownloadSettings({{"manifest", server.address("manifest.zip")},
                         {"bundle", server.address("Regatta.zip")},
                         {"single", server.address("Regatta.zip")},
                         {"singleScene", "Regatta"},
                         {"list", server.address("list.txt")}});
}

void awaitDownload(Session& game, const std::function<bool()>& done) {
    using std::chrono::steady_clock;
    // Real time is measured here, not frames, because the download runs on other threads at its
    // own speed.
    const auto hopeless = steady_clock::now() + std::chrono::seconds(60);
    for (; !done(); game.frame()) {
        if (steady_clock::now() > hopeless) throw Error("a download never came to what was expected");
        std::this_thread::yield();
    }
}

} // namespace saltmarrow
