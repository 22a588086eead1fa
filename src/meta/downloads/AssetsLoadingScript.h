// The main way to fetch a bundle: it asks a manifest for the current version, downloads that unless it is cached, and
// hands back to the target screen. It outlives the scenes, and with it what it has loaded.
#pragma once

#include "meta/downloads/Bundle.h"

namespace saltmarrow {

class AssetsLoadingScript : public Component {
public:
    struct Source {
        /// What its hash is stored under.
        std::string assetBundleName;
        std::string url, backupUrl;
    };

    static inline Link<AssetsLoadingScript> instance;

    std::string versionUrl, backupVersionUrl;
    std::vector<Source> sources;
    /// Which of the sources to fetch.
    std::size_t counter = 0;
    /// The keys of the hints that pass the time.
    std::vector<std::string> Instructions;

    Link<Node> DLC_canvas, downloadingPanel, internetConnectDialogue;
    Link<Label> ShowText, downloadingText;
    /// "DL", or "BL" once the backup addresses are in use; may be absent.
    Link<Label> linkInfo;
    Link<Image> progressSlider;

    /// By source.
    std::map<std::size_t, Bundle> assetBundle;
    /// Whether any fetch has ever been completed.
    bool isDone = false;

    void onCreate() override;

    void LoadDLCButton();
    /// Gives the fetch up.
    void close();
    void unloadAssets(std::size_t number) { assetBundle.erase(number); }

private:
    Routine LoadDLC();
    Routine readManifest(std::optional<std::string>& hash);
    Routine fetchVersion(std::string hash, std::optional<Bundle>& bundle);
    Routine loadStoredVersion(std::optional<Bundle>& bundle);
    Routine showNotice(std::string_view message);
    Routine Start_Disclaimer();
    Routine waitforchange();

    /// False when the backup addresses were in use already.
    bool switchToBackup();
    std::string addressOf(const std::string& usual, const std::string& backup) const;
    std::string dlcUrl() const { return addressOf(sources.at(counter).url, sources.at(counter).backupUrl); }
    std::string hashKey() const;
    void hideScreen();

    bool usesBackup = false;
};

} // namespace saltmarrow
