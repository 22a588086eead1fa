// A button that downloads one bundle, once, and from then on opens one of its scenes.
#pragma once

#include "meta/downloads/Bundle.h"

namespace saltmarrow {

class DLCButton : public Component {
public:
    std::string dlcUrl, sceneName;
    Sprite availableImage, downloadImage;
    Link<Button> button;
    Link<Image> buttonImage;
    /// Shown while it downloads.
    Link<Node> loading;
    /// The fill of a bar, which is shown and hidden with it.
    Link<Image> progressSlider;
    Link<Label> dlcText;
    /// Takes the place of that text once the bundle is there.
    Link<Node> readyMark;

    /// Being hidden ends a download, so each showing begins afresh.
    void onEnable() override { StopDownload(); }

    void Download();
    void StopDownload();

private:
    Routine LoadDLC();
    Routine StartDownLoad();
    void SetDownloadIamge();
    /// Empty when the address names no plain file.
    std::filesystem::path filePath() const;

    std::optional<Bundle> assetBundle;
    Handle working;
};

} // namespace saltmarrow
