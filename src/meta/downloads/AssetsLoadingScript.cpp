/*
 * Fetches an asset bundle behind a loading screen and keeps trying until it has one. LoadDLC()
 * drives the work: it reads a manifest for the wanted hash, then takes that version from the cache
 * or the network, or falls back on the stored copy when no hash can be had. The steps hand results
 * back through optionals, where empty means failure. A second routine shows hints meanwhile, until
 * isDone is set.
 */
#include "meta/downloads/AssetsLoadingScript.h"

#include "core/data/GameConstants.h"
#include "core/map/TargetScreens.h"
#include "meta/localisation/LocalizedText.h"
#include "platform/BundleFormat.h"
#include "platform/HttpFetch.h"

namespace saltmarrow {

namespace {
constexpr double retrySeconds = 2, hintSeconds = 4, closingSeconds = 1;
constexpr const char* needsConnection = "Connect to Internet for Downloading Game Assets";
constexpr const char* willTryAgain = "The download failed. Trying again...";
} // namespace

void AssetsLoadingScript::onCreate() {
    // The first instance outlives scene changes, so one that a later scene brings along removes
    // itself.
    if (instance) return node().destroy();
    instance = *this;
    scenes().keepAcrossLoads(node());
}

void AssetsLoadingScript::LoadDLCButton() {
    // Ends the routines of an earlier press before new ones start, so that two downloads do not
    // run side by side.
    close();
    DLC_canvas->show();
    run(waitforchange());
    assetBundle.clear();
    usesBackup = false;
    if (linkInfo) linkInfo->text = "DL";
    downloadingPanel->show();
    run(LoadDLC());
}

void AssetsLoadingScript::close() {
    stopRoutines();
    hideScreen();
}

Routine AssetsLoadingScript::LoadDLC() {
    std::optional<Bundle> bundle;
    while (!bundle) {
        setText(*ShowText, "Downloading Game Assets");
        std::optional<std::string> hash;
        co_await readManifest(hash);

        if (hash) {
            co_await fetchVersion(*hash, bundle);
            if (bundle) break;
            // The hash was found but its bundle was not, so the next round asks the backup
            // addresses.
            if (application().isOnline) switchToBackup();
            const char* reason = application().isOnline ? willTryAgain : "No Internet";
            co_await showNotice(reason);
        } else if (application().isOnline && switchToBackup()) {
            co_await realSeconds(retrySeconds);
        } else {
            // A machine that reaches neither server falls back on its stored copy, as one offline does; it is only
            // not told to go online.
            co_await loadStoredVersion(bundle);
            if (!bundle) co_await showNotice(application().isOnline ? willTryAgain : needsConnection);
        }
    }
    assetBundle[counter] = *bundle;
    co_await Start_Disclaimer();
}

// Leaves hash empty when offline, on a failed request or on an unreadable manifest; the caller
// treats all three alike.
Routine AssetsLoadingScript::readManifest(std::optional<std::string>& hash) {
    if (!application().isOnline) co_return;
    setText(*downloadingText, "Downloading. . .");
    const HttpRequest request{.address = addressOf(versionUrl, backupVersionUrl)};
    const HttpFetch fetch(request);
    while (!fetch.isDone() && application().isOnline) co_await nextFrame();
    // The connection may have gone while the request was still open, so its result is not looked
    // at.
    if (!application().isOnline) co_return;
    try {
        if (!fetch.error().empty()) throw Error("{}", fetch.error());
        hash = hashInManifest(fetch.body(), withoutExtension(fileNameOf(dlcUrl())));
    } catch (const Error& error) {
        logWarning("The manifest cannot be read: {}", error.what());
    }
}

// The hash is taken by value, so the routine owns its copy across the waits.
Routine AssetsLoadingScript::fetchVersion(std::string hash, std::optional<Bundle>& bundle) {
    internetConnectDialogue->hide();
    co_await loadBundle(cachedBundleFile(hash), hash, bundle);
    const BundleDownload download{.address = dlcUrl(), .hash = hash, .progress = progressSlider};
    if (!bundle) co_await downloadBundle(download, bundle);
    // Leaving here keeps the stored hash and its file, so loadStoredVersion() can still use them.
    if (!bundle) co_return;

    // Only now may the copy that served offline go.
    const std::string older = store().getString(hashKey());
    store().setString(hashKey(), bundle->hash);
    std::error_code ignored;
    // With an error code the removal does not throw, so a file that cannot be deleted does not
    // spoil a finished load.
    if (older != bundle->hash) std::filesystem::remove(cachedBundleFile(older), ignored);
}

Routine AssetsLoadingScript::loadStoredVersion(std::optional<Bundle>& bundle) {
    const std::string hash = store().getString(hashKey());
    co_await loadBundle(cachedBundleFile(hash), hash, bundle);
    if (!bundle) co_return;
    internetConnectDialogue->hide();
    setText(*downloadingText, "Loading . . .");
}

Routine AssetsLoadingScript::showNotice(std::string_view message) {
    setText(*ShowText, message);
    internetConnectDialogue->show();
    // This wait is also the pause between two attempts of LoadDLC().
    co_await realSeconds(retrySeconds);
}

Routine AssetsLoadingScript::Start_Disclaimer() {
    progressSlider->fillAmount = 1;
    co_await realSeconds(closingSeconds);
    // Not close(), which would also stop this component's routines, this one among them.
    hideScreen();
    isDone = true;
    if (auto* screens = scenes().find<TargetScreens>(); screens && screens->levelNumber > 0)
        screens->showTargetScreen();
}

Routine AssetsLoadingScript::waitforchange() {
    while (!isDone && !Instructions.empty()) {
        // Hints and notices share ShowText, so a hint waits while a notice is up or the machine is
        // offline.
        if (application().isOnline && !internetConnectDialogue->isActive())
            setText(*ShowText,
                    Instructions[static_cast<std::size_t>(rng().range(0, static_cast<int>(Instructions.size())))]);
        co_await realSeconds(hintSeconds);
    }
}

bool AssetsLoadingScript::switchToBackup() {
    if (linkInfo) linkInfo->text = "BL";
    // True only for the first switch since LoadDLCButton() reset the flag. LoadDLC() thus tries
    // the backup once before it turns to the stored copy.
    return !std::exchange(usesBackup, true);
}

std::string AssetsLoadingScript::addressOf(const std::string& usual, const std::string& backup) const {
    // Without a backup address the usual one is asked again, even after the switch.
    return usesBackup && !backup.empty() ? backup : usual;
}

std::string AssetsLoadingScript::hashKey() const {
    // Each bundle name has its own key, so storing the hash of one leaves the others alone.
    return fmt::format("{}{}", GameConstants::hashCodeKey, sources.at(counter).assetBundleName);
}

void AssetsLoadingScript::hideScreen() {
    for (const Link<Node>& part : {downloadingPanel, internetConnectDialogue, DLC_canvas}) part->hide();
    progressSlider->fillAmount = 0;
}

} // namespace saltmarrow
