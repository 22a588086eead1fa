/*
 * Turns the bytes of a bundle into files on disk and scenes that can be loaded. A worker thread
 * checks the bytes and unpacks them into a folder named by their hash, then the main thread loads
 * the atlases and defines the scenes. The file route and the server route share both steps and
 * differ in where the bytes come from and what a failure costs: the first deletes a damaged file,
 * the second writes its file last and so has nothing to undo.
 */
#include "meta/downloads/Bundle.h"

#include "engine/assets/Atlases.h"
#include "engine/draw/Bitmap.h"
#include "platform/BundleFormat.h"
#include "platform/HttpFetch.h"

#include <future>
#include <set>

namespace saltmarrow {

namespace {
namespace fs = std::filesystem;

/// The disk's fault, not the bundle's.
struct CannotWrite : Error {
    using Error::Error;
};

using SceneNames = std::set<std::string, std::less<>>;

/// The scenes that bundles have brought in this run; every other scene is the game's own.
PerRun<SceneNames> downloadedScenes;

/// Taken on the main thread, for the one that unpacks.
SceneNames gameScenes() {
    // Scenes from bundles are left out because makeKnown defines them among the rest. Counted as
    // the game's own, they would make unpack refuse a bundle that is loaded twice in one run.
    SceneNames own;
    for (std::string& name : scenes().names())
        if (!downloadedScenes->contains(name)) own.insert(std::move(name));
    return own;
}

struct Unpacked {
    Bundle bundle;
    std::vector<fs::path> atlases;
};

fs::path unpackedFolder() {
    return application().dataFolder / "Unpacked";
}

/// Only the pictures on its pages are checked once written; all else is checked before anything is written.
Unpacked unpack(std::string_view bytes, std::string_view expectedHash, const fs::path& root,
                const SceneNames& ownScenes) {
    Unpacked result;
    result.bundle.hash = versionHash(bytes);
    // An empty expected hash means that none is known, so only the checks below apply.
    if (!expectedHash.empty() && result.bundle.hash != expectedHash) throw Error("its hash is wrong");
    const ZipEntries entries = readZip(bytes, largestBundle, mostBundleEntries);
    result.bundle.scenePaths = checkBundle(entries);
    // Its button would open that scene without the way the game leads there.
    for (const std::string& path : result.bundle.scenePaths)
        if (ownScenes.contains(withoutExtension(path))) throw Error("it names one of the game's own scenes");
    const fs::path folder = root / result.bundle.hash;
    for (const auto& [name, contents] : entries)
        if (!writeFile(folder / name, contents)) throw CannotWrite("{} cannot be written to", folder.string());

    // A second pass, because an atlas may come before its pages in the list and readPage needs
    // them on disk.
    for (const auto& [name, contents] : entries) {
        if (!name.ends_with(atlasExtension)) continue;
        result.atlases.push_back(folder / name);
        // A page is not read until it is drawn, which is too late to find it damaged.
        for (const AtlasPage& page : pagesOf(contents))
            readPage({(folder / page.file).string(), page.size}, [](auto...) {});
    }
    return result;
}

Bundle makeKnown(const Unpacked& unpacked) {
    for (const fs::path& atlas : unpacked.atlases) loadAtlas(atlas);
    for (const std::string& path : unpacked.bundle.scenePaths) {
        const std::string name = withoutExtension(path);
        // A bundle loaded again keeps its scenes as first defined. Clashes with the game's own
        // scenes were refused in unpack.
        if (scenes().isDefined(name)) continue;
        const Sprite backdrop(name + "/backdrop");
        scenes().define(name, [backdrop](Node& root) { (*Bundle::buildScene)(root, backdrop); });
        downloadedScenes->insert(name);
    }
    return unpacked.bundle;
}

// Polls once a frame so that the main thread never blocks here. It leaves the result alone: an
// exception from the worker comes out at the caller's get().
template <class T>
Routine finishing(const std::future<T>& work) {
    while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await nextFrame();
}
} // namespace

fs::path downloadFolder() {
    return application().dataFolder / "DLC";
}

fs::path cachedBundleFile(std::string_view hash) {
    // The text becomes part of a path, so it has to pass as a hash first.
    return isVersionHash(hash) ? application().dataFolder / "BundleCache" / hash : fs::path();
}

void forgetUnpackedBundles() {
    std::error_code ignored;
    fs::remove_all(unpackedFolder(), ignored);
}

Routine loadBundle(fs::path file, std::string hash, std::optional<Bundle>& loaded) {
    loaded.reset();
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) co_return;

    const fs::path root = unpackedFolder();
    const SceneNames own = gameScenes();
    // The worker uses this routine's variables by reference. If the routine is stopped, the future
    // is destroyed before them, and its destructor waits for the worker to end.
    auto unpacking =
        std::async(std::launch::async, [&] { return unpack(readFile(file).value_or(""), hash, root, own); });
    co_await finishing(unpacking);
    try {
        loaded = makeKnown(unpacking.get());
    } catch (const CannotWrite& error) {
        // The file stays, as it may be sound. This handler has to come before the one for Error,
        // its base, which would delete it.
        logError("{}", error.what());
    } catch (const Error& error) {
        logWarning("Deleting the damaged bundle {}: {}", file.string(), error.what());
        fs::remove(file, ignored);
    }
}

Routine downloadBundle(BundleDownload download, std::optional<Bundle>& loaded) {
    loaded.reset();
    const HttpRequest request{.address = download.address, .sizeLimit = largestBundle};
    const HttpFetch fetch(request);
    for (;;) {
        if (download.progress) download.progress->fillAmount = fetch.progress();
        // Tested before isDone, so a fetch that finishes just as the game goes offline still
        // counts as failed.
        if (!application().isOnline) co_return;
        if (fetch.isDone()) break;
        co_await nextFrame();
    }

    try {
        if (!fetch.error().empty()) throw Error("{}", fetch.error());
        const fs::path root = unpackedFolder();
        const SceneNames own = gameScenes();
        auto unpacking = std::async(std::launch::async, [&] { return unpack(fetch.body(), download.hash, root, own); });
        co_await finishing(unpacking);
        const Bundle bundle = makeKnown(unpacking.get());

        // The cache name can only be chosen now, since the hash comes from the bytes themselves.
        const fs::path file = download.file.empty() ? cachedBundleFile(bundle.hash) : download.file;
        auto writing = std::async(std::launch::async, [&] { return writeFile(file, fetch.body()); });
        co_await finishing(writing);
        if (!writing.get()) throw CannotWrite("{} cannot be written", file.string());
        // Set only after the write has succeeded, so a caller that finds a bundle can count on its
        // file.
        loaded = bundle;
    } catch (const Error& error) {
        logWarning("The download of {} failed: {}", fileNameOf(download.address), error.what());
    }
}

} // namespace saltmarrow
