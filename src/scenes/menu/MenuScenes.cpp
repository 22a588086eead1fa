/*
 * Defines the splash, loading and main menu scenes and assembles the menu out of the other
 * builders. buildMainMenu first creates the layers and controllers, then links the controllers to
 * each other, then lets each builder add its part through the shared Menu. Roots that must outlive
 * a scene, for notices and frame times, are added apart from these scenes.
 */
#include "scenes/menu/Menu.h"

#include "core/map/Launch.h"
#include "core/map/LevelManager.h"
#include "core/map/TargetScreens.h"
#include "meta/energy/Notifications.h"
#include "meta/menu/MainMenu.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/menu/SettingsMenu.h"
#include "meta/menu/SmallComponents.h"
#include "platform/Notices.h"
#include "scenes/GameScenes.h"
#include "scenes/services/Services.h"
#include "scenes/shop/ShopScenes.h"
#include "scenes/upgrades/UpgradeScenes.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

namespace {
/// The controllers start in the order they are added here: the energy is counted before the map may reopen a level.
Menu addFrame(Node& root) {
    Node& controllers = root.addChild("Controllers");
    Node& stage = root.addChild("Stage");
    Node& mapScreen = stage.addChild("MapScreen");
    // Braced initialisers run in the order written, which must match the fields of Menu. That
    // order decides both which layer covers which and the order in which the controllers are
    // added. boostRow is left empty here.
    return {.map = mapScreen.addChild("Map"),
            .mapButtons = mapScreen.addChild("MapButtons"),
            .title = stage.addChild("TitleScreen").hide(),
            .wallet = stage.addChild("Wallet"),
            .dialogs = stage.addChild("Dialogs"),
            .alerts = stage.addChild("Alerts"),
            .covers = root.addChild("Covers"),
            .controllers = controllers,
            .ui = controllers.add<MainMenuUI>(),
            .settings = controllers.add<SettingsMenu>(),
            .consent = controllers.add<Consent>(),
            .mainMenu = controllers.add<MainMenu>(),
            .levelManager = controllers.add<LevelManager>(),
            .popups = controllers.add<MapPopups>(),
            .targetScreens = controllers.add<TargetScreens>()};
}

void linkControllers(Menu& menu) {
    LevelManager& manager = menu.levelManager;
    menu.ui.levelManager = menu.mainMenu.levelManager = menu.popups.levelManager = manager;
    menu.targetScreens.levelManager = manager;
    menu.consent.lvlMgr = manager;
    // `manager` refers to the component itself, so the capture outlives this function. Its popups
    // and features are read when the callback runs, which allows popups to be linked two lines
    // later.
    menu.consent.thirdParties.push_back([&manager] { manager.popups->whenClear(manager.features.initializeSpin); });
    manager.mainMenuUi = menu.ui;
    manager.popups = menu.settings.popups = menu.popups;
    manager.targetScreens = menu.targetScreens;
    menu.ui.settings = menu.settings;
    menu.settings.consent = menu.consent;
    menu.mainMenu.mainMenuScreen = menu.title;
    // The parent holds the map and its fixed buttons, so the two are switched together.
    menu.mainMenu.levelSelectionScreen = menu.map.parent();
    menu.popups.layers = {menu.dialogs, menu.alerts, menu.covers};
}

void addShopAndRewards(Menu& menu) {
    // The shop comes first because the delivery needs a reference to it.
    Shop& shop = addShop(menu);
    addCalendar(menu);
    addWheel(menu);
    addGiftBox(menu);
    addDelivery(menu, shop);
    addOffers(menu);
}

void buildMainMenu(Node& root) {
    // Menu is a local bundle of references, while the nodes belong to `root`. A callback that runs
    // later must hold a component or node, not `menu`.
    Menu menu = addFrame(root);
    linkControllers(menu);
    addMap(menu);
    addMapButtons(menu);
    addTitleScreen(menu);
    // From here on the order of the builders matters for dialogs as well: one added later lies
    // over those added before it in the same layer.
    addWorldDialogs(menu);
    addTargetScreens(menu);
    addBoosts(menu);
    addUpgradeScreen(menu);
    addBuffet(menu);
    addWallet(menu);
    keepBelowBanner(menu.wallet);
    addVideoRewards(menu);
    addShopAndRewards(menu);
    addWhatsNew(menu);
    addSettings(menu);
    addRateUsDialog(menu.dialogs);
    addDownloads(menu);
    addAlerts(menu);
    addCovers(menu);
}

// Makes a root that scene loads leave in place, so call it once per name and not from a scene's
// builder.
Node& addLastingRoot(std::string name) {
    Node& root = scenes().addRoot(std::move(name));
    scenes().keepAcrossLoads(root);
    return root;
}

void addFrameTimeOverlay() {
    const kit::TextStyle style{24, {canvasSize.x, 30}, {0, 0, 0.5F}, Align::Left};
    kit::addValue(addLastingRoot("FrameTime"), "Figures", {0, canvasRect.max.y - 15}, style).node().add<FPSDisplay>();
}
} // namespace

void defineMenuScenes() {
    // Both scenes show the same picture and differ in the component that runs on it.
    scenes().define(firstSceneName, [](Node& root) { addTitlePicture(root, "Splash").add<FirstScene>(); });
    scenes().define(loadingSceneName, [](Node& root) { addTitlePicture(root, "Splash").add<InitializeEverything>(); });
    scenes().define(menuSceneName, buildMainMenu);

    // The notices live on a lasting root, so a toast can appear in whichever scene is loaded. The
    // text is localised on delivery.
    addLastingRoot("Notices").add<DailyNotification>().deliver = [](const Notice& notice) {
        kit::showToast(localized(notice.text));
    };
    if (isVerbose()) addFrameTimeOverlay();
}

} // namespace saltmarrow
