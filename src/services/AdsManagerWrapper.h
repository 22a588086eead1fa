// The game's choices in advertising, as it passes them to the facade.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

struct AdsManagerWrapper {
    static void initialize();
    /// Shows nothing until the remotely chosen level is open.
    static void ShowInterstitial(std::string_view placeholderName, std::function<void()> callback);
    /// Whether ShowInterstitial would put one on screen now.
    static bool canShowInterstitial();
    static void ShowRewardedVideo(std::function<void()> reward);
    static void ShowBanner();
    static void HideBanner();
    static void HideRectBanner();
};

/// A black bar to lay behind the banner.
class DummyBannerBar : public Component {
public:
    Link<Node> Bar;

    static void showBannerWithBlackBar() { AdsManagerWrapper::ShowBanner(); }
    static void hideBannerWithBlackBar() { AdsManagerWrapper::HideBanner(); }
    void showBar() const { Bar->show(); }
    void hideBar() const { Bar->hide(); }
};

} // namespace saltmarrow
