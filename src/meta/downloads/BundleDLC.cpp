/*
 * Fetches the server's list once at the start, builds a row for each bundle on it, and then loads
 * those whose files are on disk to make the scene buttons. The disk is the shared state: a row
 * decides what to show by whether its file exists, and a finished download makes the browser load
 * all the listed files again rather than handing its bundle over.
 */
#include "meta/downloads/BundleDLC.h"

#include "platform/HttpFetch.h"

namespace saltmarrow {

namespace {
std::filesystem::path fileOf(const std::string& address) {
    return downloadFolder() / fileNameOf(address);
}
} // namespace

void DLC::Init(const ListedBundle& bundle) {
    nameText->text = bundle.name;
    bundleUrl = bundle.address;
    downloadButton->onClick = [this] { Download(); };
    showState();
}

void DLC::onEnable() {
    // Being hidden has ended any download.
    isDownloading = false;
    showState();
}

void DLC::showState() {
    // LoadDLC calls this for each row, and must not reset the bar of one that is still
    // downloading.
    if (isDownloading) return;
    std::error_code ignored;
    const bool downloaded = std::filesystem::is_regular_file(fileOf(bundleUrl), ignored);
    backGround->colour = downloaded ? downloadedColor : availableColor;
    progressBar->fillAmount = downloaded ? 1 : 0;
    downloadButton->interactable = !downloaded;
    downloadButton->node().setActive(!downloaded);
    downloadedMark->setActive(downloaded);
}

Routine DLC::StartDownLoad() {
    isDownloading = true;
    downloadButton->interactable = false;
    const BundleDownload download{.address = bundleUrl, .file = fileOf(bundleUrl), .progress = progressBar};
    std::optional<Bundle> bundle;
    co_await downloadBundle(download, bundle);
    // Cleared first, or showState would return at once. That looks for the file, so after a
    // failure the button is on offer again.
    isDownloading = false;
    // The entries stay, since building them anew would end the downloads of the others.
    showState();
    browser->Init();
}

void BundleDLC::List::clear() const {
    view->content->destroyChildren();
    emptyNote->show();
}

Node& BundleDLC::List::addRow(std::size_t index, std::string name) const {
    emptyNote->hide();
    Node& row = rowTemplate->copy(view->content.get());
    row.name = std::move(name);
    // Rows hang from the top edge by their centres. With a top of 300 and rows 100 high, row 0
    // sits at 250 and row 6 at -350.
    row.position.y = view->extent.max.y - (static_cast<float>(index) + 0.5F) * rowHeight;
    // The view reaches at least as far below zero as above it, and grows once a row goes lower:
    // row 6 in that example moves the bottom from -300 to -400.
    view->extent.min.y = std::min(-view->extent.max.y, row.position.y - rowHeight / 2);
    return row;
}

Routine BundleDLC::readList() {
    const HttpRequest request{.address = dlcListUrl};
    const HttpFetch fetch(request);
    while (!fetch.isDone()) co_await nextFrame();
    if (!fetch.error().empty()) co_return;
    listed = readBundleList(std::string(fetch.body()));
    logDebug("TextFileDownloaded");
    ShowDLC();
}

Routine BundleDLC::LoadDLC() {
    // Init may restart this routine halfway, and the bundles gathered so far would otherwise be
    // listed twice.
    assetBundles.clear();
    co_await ReloadDLC();
    logDebug("{}", assetBundles.empty() ? "False" : "True");
    // A damaged file has been deleted by now, and is on offer again.
    for (DLC* entry : entries.view->content->getAll<DLC>()) entry->showState();
    ShowScenes();
}

Routine BundleDLC::ReloadDLC() {
    for (const ListedBundle& entry : listed) {
        std::optional<Bundle> bundle;
        // These files are named after their address, so there is no hash to compare.
        co_await loadBundle(fileOf(entry.address), "", bundle);
        if (bundle) assetBundles.push_back(*bundle);
    }
}

void BundleDLC::ShowDLC() {
    entries.clear();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Node& row = entries.addRow(i, listed[i].name);
        // The address has to be set before the row is shown, because onEnable looks for its file.
        row.get<DLC>()->Init(listed[i]);
        row.show();
    }
    Init();
}

void BundleDLC::ShowScenes() {
    sceneButtons.clear();
    // The index runs on across bundles, so two scenes in the first and one in the second take rows
    // 0, 1 and 2.
    for (std::size_t index = 0; const Bundle& bundle : assetBundles) {
        for (const std::string& path : bundle.scenePaths) {
            const std::string name = withoutExtension(path);
            logDebug("{}", name);
            Node& row = sceneButtons.addRow(index++, name).show();
            row.getAll<Label>().front()->text = name;
            row.get<Button>()->onClick = [name] { scenes().load(name); };
        }
    }
}

} // namespace saltmarrow
