/*
 * Assembles the long-lived services root and connects its parts through one Tallyvane facade.
 * addServices publishes the facade, then adds analytics, device services, advertising networks and
 * the managers over them, each step storing what it made in the facade. keepBelowBanner and
 * addRateUsDialog work on scene nodes instead and register them with the facade through
 * tallyvane(), so the services have to be there first. The order in which children are added also
 * matters, as it settles which layer covers which.
 */
#include "scenes/services/Services.h"

#include "core/map/Launch.h"
#include "platform/ConsentFramework.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/ads/HouseAdNetwork.h"
#include "scenes/GameScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/SpareScreens.h"
#include "services/AdsManager.h"
#include "services/AdsManagerWrapper.h"
#include "services/Diagnostics.h"
#include "services/Tallyvane_ByteBrew.h"
#include "services/ads/Banners.h"
#include "services/ads/InterestitialsManager.h"
#include "services/ads/OpenAds.h"
#include "services/ads/RewardedAds.h"
#include "services/review/RateUSManager.h"
#include "services/review/StorePrompts.h"

namespace saltmarrow {

using namespace kit;

namespace {
// Starts hidden, and takes taps over its whole size while shown, so they don't reach what lies
// beneath.
Node& addBlackPanel(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& panel = addPanel(parent, {}, at, size, std::move(name)).setTapArea(size).hide();
    panel.image().colour = palette::black;
    return panel;
}

void addNetworks(Node& root, Tallyvane& facade) {
    root.add<DummyBannerBar>().Bar =
        addBlackPanel(root, "BannerBar", {0, canvasRect.max.y - bannerHeight / 2}, {canvasSize.x, bannerHeight});
    Node& views = root.addChild("AdViews");
    // The alert layer is created here, as the capture is initialised, and so lies above the ad
    // views but below the black backdrop. Clearing it first means repeated calls leave a single
    // dialog.
    facade.showNoInternetDialog = [layer = Link(root.addChild("ServiceAlerts"))] {
        layer->destroyChildren();
        addNoInternetDialog(*layer);
    };
    facade.OpenAdBG = addBlackPanel(root, "OpenAdBG", {}, canvasSize);
    // Comes after the black backdrop, so full-screen advertisements are drawn over it.
    Node& screen = root.addChild("AdScreen");

    // Both networks draw into the same two layers and with the same function; just the node that
    // carries each network is its own.
    const auto addNetwork = [&](Network which) -> AdNetwork& {
        auto& network = root.addChild(nameOf(which)).add<HouseAdNetwork>();
        network.viewLayer = views;
        network.screenLayer = screen;
        network.draw = drawHouseAd;
        return network;
    };
    // Admob comes first and Max second, the same order as in openAds and banners below. Keep the
    // three alike.
    facade.networks = {addNetwork(Network::Admob), addNetwork(Network::Max)};
}

void addAdManagers(Node& root, Tallyvane& facade) {
    facade.openAds = {root.add<AdmobOpenAds>(), root.add<MaxOpenAds>()};
    facade.banners = {root.add<AdmobBanners>(), root.add<MaxBanners>()};
    facade.interstitials = root.add<InterestitialsManager>();
    facade.rewardedVideos = root.add<RVManager>();
    // Sits on a hidden node of its own, unlike its neighbours on the root, so it can be switched
    // without touching them.
    facade.rewardedInterstitials = root.addChild("RVInterObj").hide().add<AdmobRVInter>();
    AdsManager::instance = root.add<AdsManager>();
}

FirebaseManager& addAnalytics(Node& root) {
    auto& manager = root.add<FirebaseManager>();
    manager.remoteConfig = root.add<LocalRemoteConfig>();
    manager.analytics = root.addChild("FirstAnalytics").add<LocalAnalytics>();
    manager.byteBrew = root.add<Tallyvane_ByteBrew>();
    // A second LocalAnalytics on its own child, so the two analytics channels stay separate
    // objects.
    manager.byteBrew->service = root.addChild("SecondAnalytics").add<LocalAnalytics>();
    root.add<SetFirebaseDefaults>();
    return manager;
}

void addDeviceServices(Node& root, Tallyvane& facade) {
    facade.consentFramework = root.add<LocalConsentFramework>();
    facade.review = root.add<GooglePlayReviewManager>();
    facade.appUpdate = root.add<AppUpdate>();
    // Reviews and updates share one store object.
    facade.review->appStore = facade.appUpdate->appStore = root.add<LocalAppStore>();

    auto& bridge = root.add<LocalAndroidBridge>();
    bridge.drawToast = showToast;
    facade.bridge = bridge;
    root.add<PreemptANRs>().bridge = bridge;
    root.add<NativeAndroidBridge>().bridge = bridge;
}
} // namespace

void addServices() {
    Node& root = scenes().addRoot("Services");
    // The facade and the static instances refer to components on this root, so it must survive
    // scene changes.
    scenes().keepAcrossLoads(root);
    auto& facade = root.add<Tallyvane>();
    Tallyvane::Instance = facade;
    facade.SplashSceneName = firstSceneName;
    // By way of the loading scene, which starts the music.
    facade.MainMenuSceneName = loadingSceneName;
    facade.firebase = addAnalytics(root);
    addDeviceServices(root, facade);
    addNetworks(root, facade);
    addAdManagers(root, facade);
}

void keepBelowBanner(Node& layer) {
    // The facade outlives the scene that owns the layer, hence the Link and the check before use.
    // The height is set outright, to -110 or 0, so the layer must be one that rests at 0. A later
    // call replaces the layer registered before.
    tallyvane().makeWayForBanner = [layer = Link(layer)](bool isAtTop) {
        if (layer) layer->position.y = isAtTop ? -bannerHeight : 0;
    };
}

void addRateUsDialog(Node& parent) {
    constexpr int stars = 5;
    constexpr float starSide = 132, starStep = 156;
    auto [dialog, content] = addDialog(parent, {.name = "RateUsDialog", .title = "Rate us", .size = {1020, 640}});
    auto& manager = content.add<RateUSManager>();
    tallyvane().RateUsDialog = manager.parentObj = dialog;

    addText(content, "How many stars would you give our kitchen?", {0, 150}, body({860, 110}, 40));
    addPanel(content, "ui/inset", {0, -10}, {860, 190});
    for (int count = 1; count <= stars; ++count) {
        // The 3 is the middle of five stars, so they stand at -312, -156, 0, 156 and 312. The tap
        // areas are 148 wide, which leaves 8 between them.
        const Vec2 at{static_cast<float>(count - 3) * starStep, -10};
        Node& star = content.addChild(fmt::format("Star {}", count), at).setTapArea({starStep - 8, 160});
        star.add<EmptyStarModel>(manager, count);
        addIcon(star, "ui/star-empty", {}, starSide);
        Node& filled = addIcon(star, "ui/star-big", {}, starSide + 8, "Filled").hide();
        filled.add<Animation>([](Tween& pop) { pop.scale(1.25F, 0.1F).scale(1, 0.2F); }, true);
        // Added in rising order, so the star for a given count is at index count - 1.
        manager.filledStars.emplace_back(filled);
    }
    // The button is created without a text; the manager receives its label and is the one to word
    // it.
    manager.NotNowButtonTxt = labelOf(addButton(content, {.name = "Done", .at = {0, -200}, .width = 420},
                                                calls(manager, &RateUSManager::closeButtonPressed)));
}

} // namespace saltmarrow
