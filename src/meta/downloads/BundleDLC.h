// The browser of downloads: an entry for each bundle on the server's list, and a button for each scene at hand.
#pragma once

#include "meta/downloads/Bundle.h"
#include "platform/BundleFormat.h"

namespace saltmarrow {

class BundleDLC;

/// One entry of the browser.
class DLC : public Component {
public:
    Link<BundleDLC> browser;
    Link<Image> backGround, progressBar;
    Link<Label> nameText;
    Link<Button> downloadButton;
    Link<Node> downloadedMark;
    Colour availableColor, downloadedColor;

    void Init(const ListedBundle& bundle);
    void Download() { run(StartDownLoad()); }
    /// Shows whether the bundle is on disk, unless it is on its way there.
    void showState();
    void onEnable() override;

private:
    Routine StartDownLoad();

    std::string bundleUrl;
    bool isDownloading = false;
};

class BundleDLC : public Component {
public:
    /// Copies of a hidden template, one under another in a scrolling view.
    struct List {
        Link<ScrollView> view;
        Link<Node> rowTemplate;
        float rowHeight = 0;
        /// Shown while there are no rows.
        Link<Node> emptyNote;

        void clear() const;
        Node& addRow(std::size_t index, std::string name) const;
    };

    std::string dlcListUrl;
    /// The template of the first has a DLC, that of the second a Button and a label.
    List entries, sceneButtons;

    void onStart() override { run(readList()); }

    /// Loads the listed bundles that are on disk, in place of those loaded before.
    void Init() { restart(loading, LoadDLC()); }
    void ShowDLC();
    void ShowScenes();

private:
    Routine readList();
    Routine LoadDLC();
    Routine ReloadDLC();

    std::vector<ListedBundle> listed;
    std::vector<Bundle> assetBundles;
    Handle loading;
};

} // namespace saltmarrow
