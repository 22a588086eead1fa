/*
 * Whether a bundle is held decides what the button does: open the scene, or download. Loading from
 * disk and downloading both run under one handle, so starting either stops the other, and both end
 * by setting the button to match the result. Each showing tries the disk first.
 */
#include "meta/downloads/DLCButton.h"

#include "meta/localisation/LocalizedText.h"
#include "platform/BundleFormat.h"

namespace saltmarrow {

namespace {
constexpr double offlineSeconds = 1;
constexpr const char* invitation = "To Play This Game, You Need To Download Assets Once From Our Server\n"
                                   " Press The Download Button To Start Download";
} // namespace

void DLCButton::Download() {
    if (dlcUrl.empty()) return logWarning("Dlc url is empty");
    // downloadBundle takes an empty path to mean the cache, where this button would not look for
    // its bundle.
    if (filePath().empty()) return logWarning("Refusing a bundle whose address names no plain file");
    if (application().isOnline) restart(working, StartDownLoad());
}

void DLCButton::StopDownload() {
    // A download that is stopped never reaches its own hiding of these, so it is done here.
    loading->hide();
    progressSlider->node().parent()->hide();
    restart(working, LoadDLC());
}

Routine DLCButton::LoadDLC() {
    button->interactable = false;
    // With an empty path no file is found, and the button goes on to offer the download.
    co_await loadBundle(filePath(), "", assetBundle);
    logDebug("{}", filePath().string());
    SetDownloadIamge();
}

Routine DLCButton::StartDownLoad() {
    loading->show();
    progressSlider->node().parent()->show();
    button->interactable = false;
    const BundleDownload download{.address = dlcUrl, .file = filePath(), .progress = progressSlider};
    co_await downloadBundle(download, assetBundle);
    loading->hide();
    progressSlider->node().parent()->hide();
    // When the connection was lost, the button stays disabled for a second more before it offers
    // another try.
    if (!assetBundle && !application().isOnline) co_await realSeconds(offlineSeconds);
    SetDownloadIamge();
}

void DLCButton::SetDownloadIamge() {
    button->interactable = true;
    buttonImage->sprite = assetBundle ? availableImage : downloadImage;
    setText(*dlcText, invitation);
    dlcText->node().setActive(!assetBundle);
    readyMark->setActive(assetBundle.has_value());
    if (assetBundle)
        button->onClick = [this] { scenes().load(sceneName); };
    else
        button->onClick = [this] { Download(); };
}

std::filesystem::path DLCButton::filePath() const {
    // The extension is dropped, so an address ending in forest.zip is kept as forest.
    const std::string name = withoutExtension(fileNameOf(dlcUrl));
    return name.empty() ? std::filesystem::path() : downloadFolder() / name;
}

} // namespace saltmarrow
