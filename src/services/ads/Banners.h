// The banner and the medium rectangle, which stay on screen while the game goes on. Each network has its manager.
#pragma once

#include "services/Tallyvane.h"
#include "services/ads/AdUnit.h"

namespace saltmarrow {

class Banners : public Service {
public:
    explicit Banners(Network own) : network(own) {}

    virtual void ShowBanner(const BannerOptions& options) = 0;
    void showBigBanner(AdPlace place);
    void hide(AdFormat format);
    bool isBeingShown(AdFormat format) const { return viewOf(format).beingShown; }
    const AdRequest& lastRequest(AdFormat format) const { return viewOf(format).request; }
    void resetBanner(AdPlace place);

protected:
    struct View {
        AdRequest request;
        /// A view that finishes loading while this is set goes at once.
        bool hideCallSent = false;
        bool beingShown = false, exists = false;
    };

    /// Notes the caller's wishes, and says whether the banner is to be adaptive.
    bool beginBanner(const BannerOptions& options);
    void load(View& view);

    View banner{{.format = AdFormat::Banner, .unitId = {}, .place = AdPlace::Top}};

private:
    View& viewOf(AdFormat format) { return format == AdFormat::Banner ? banner : bigBanner; }
    const View& viewOf(AdFormat format) const { return format == AdFormat::Banner ? banner : bigBanner; }
    void setBeingShown(View& view, bool isShown);
    void onReport(const AdUnit& unit, const AdReport& report);
    void onLoaded(const AdUnit& unit, const AdInfo& info);

    Network network;
    View bigBanner{{.format = AdFormat::MedRect, .unitId = {}, .place = AdPlace::BottomLeft}};
};

class AdmobBanners final : public Banners {
public:
    AdmobBanners() : Banners(Network::Admob) {}
    void ShowBanner(const BannerOptions& options) override;
};

/// Puts off a banner that is asked for before initTallyvane.
class MaxBanners final : public Banners {
public:
    MaxBanners() : Banners(Network::Max) {}
    void ShowBanner(const BannerOptions& options) override;
};

} // namespace saltmarrow
