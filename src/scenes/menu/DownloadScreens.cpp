/*
 * Builds what the player sees of downloads: a full-screen loader under a root of its own, a dialog
 * of parcels and places, and the simple scenes that come out of bundles. addDownloads reads the
 * service settings and adds just the parts whose settings are filled in. The builders create nodes
 * and link them into AssetsLoadingScript, DLCButton and BundleDLC, which are called when a button
 * is tapped. Several links are read again a few lines after they are set, so the order inside a
 * builder matters.
 */
#include "scenes/menu/Menu.h"

#include "core/map/Launch.h"
#include "core/map/TargetScreens.h"
#include "core/screens/BackKeyButton.h"
#include "core/screens/SoundManager.h"
#include "meta/downloads/AssetsLoadingScript.h"
#include "meta/downloads/BundleDLC.h"
#include "meta/downloads/DLCButton.h"
#include "platform/ServiceSettings.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr float singleWidth = 480, entriesWidth = 660, scenesWidth = 440, columnHeight = 700, columnGap = 20;
constexpr Pop opening{1.06F, 0.18F, 1, 0.12F}, closing{0, 0.15F};

std::string setting(std::string_view name) {
    return serviceSetting(fmt::format("downloads/{}", name));
}

/// Brings the supply boat in as the bar fills.
class Voyage : public Component {
public:
    Link<Image> progress;

    // Puts the boat back out at sea each time it is enabled. It must not touch `progress`, which
    // is linked only after the component has been added.
    void onEnable() override { node().position.x = offshore; }
    void onUpdate(float elapsed) override {
        // An empty bar gives -600, a full one 130 and a half-filled one -235.
        const float goal = std::lerp(offshore, berth, progress->fillAmount);
        // Closes the gap by elapsed time and not by frame. With a steady goal, exp(-1) or about
        // 37% of the gap is left after 0.25 s, however many frames that took.
        node().position.x = std::lerp(goal, node().position.x, std::exp(-eagerness * elapsed));
    }

private:
    static constexpr float offshore = -600, berth = 130, eagerness = 4;
};

void addSupplyBoat(Node& canvas, AssetsLoadingScript& loader) {
    Node& boat = canvas.addChild("Boat", {0, -190});
    boat.add<Voyage>().progress = loader.progressSlider;
    boat.addImage("downloads/boat")
        .add<Animation>(
            [](Tween& rock) { rock.rotate(2, 1.1F, Ease::InOutSine).rotate(-2, 1.1F, Ease::InOutSine).loop(); }, true);
    boat.addImage("downloads/wake");
    // Hung on the boat so that it travels along, and hidden until there is a reason to show it.
    loader.internetConnectDialogue = addPulse(boat.addImage("downloads/no-signal", {130, 340}, "NoConnection")).hide();
}

void addLoader() {
    Node& root = scenes().addRoot("AssetsLoader");
    auto& loader = root.add<AssetsLoadingScript>();
    loader.versionUrl = setting("manifest");
    loader.backupVersionUrl = setting("backupManifest");
    // A single source, made up of a name, an address and a backup address, in that order.
    loader.sources = {{setting("bundleName"), setting("bundle"), setting("backupBundle")}};
    loader.Instructions = {"Serve dishes in quick succession to earn a combo.", "Tap a plate twice to throw it away.",
                           "Upgraded dishes earn more coins.", "Cook ahead, but do not let it burn!"};

    Node& canvas = root.addImage("downloads/harbour", {}, "DownloadScreen").hide();
    canvas.tapTarget = true;
    loader.DLC_canvas = canvas;
    Node& board = addPanel(canvas, "ui/card", {0, 410}, {1240, 150});
    loader.ShowText = addValue(board, "Message", {0, 4}, body({1160, 112}, 44));

    Node& panel = addPanel(canvas, "ui/card", {0, -420}, {1240, 170}, "Progress");
    loader.downloadingPanel = panel;
    loader.progressSlider = addBar(panel, {0, -28}, 1140);
    loader.downloadingText = addValue(panel, "Status", {0, 38}, body({900, 52}));
    loader.linkInfo = addValue(panel, "Link", {530, 38}, {24, {70, 36}, palette::teal});
    // Has to come after the progress bar is made, because it passes that link on to the boat.
    addSupplyBoat(canvas, loader);
    addRoundButton(canvas, "Close", "ui/close", Tone::Red, {864, 450}, calls(loader, &AssetsLoadingScript::close))
        .node()
        .add<BackKeyButton>();
}

void addLoaderButton(Menu& menu) {
    // In the corner opposite the cross, clear of the hints over the track of stars.
    Node& content = *menu.boostRow->parent();
    // Flips the panel's upper right corner to the left and moves 34 inwards both ways: {500, 400}
    // becomes {-466, 366}. This relies on a panel centred on its node.
    const Vec2 corner = content.find("Panel")->image().bounds().max * Vec2{-1, 1} + Vec2{34, -34};
    addRoundButton(content, "Update", "downloads/arrow", Tone::Blue, corner, [screens = Link(menu.targetScreens)] {
        screens->hideTargetScreen();
        // The loader is looked up at the tap, so the button holds no link of its own to it.
        AssetsLoadingScript::instance->LoadDLCButton();
    });
}

void addSingleDownload(Node& column) {
    addRays(column, {0, 130}, 420);
    Node& crate = column.addImage("downloads/crate-shut", {0, 130}, "Crate").setTapArea({300, 300});
    auto& single = column.add<DLCButton>();
    single.dlcUrl = setting("single");
    // Also used as the caption below, so it has to be set before that label is made.
    single.sceneName = setting("singleScene");
    single.downloadImage = crate.image().sprite;
    single.availableImage = "downloads/crate-open";
    single.button = crate.add<Button>();
    single.buttonImage = crate.image();
    addValue(column, "Scene", {0, -70}, bold({singleWidth - 60, 60}), single.sceneName);
    single.dlcText = addValue(column, "Invitation", {0, -218}, body({singleWidth - 50, 220}, 28));
    // Play does the same as a tap on the crate, by calling the crate's own onClick. The crate's
    // button must be linked before this, since the link is copied into the handler here.
    single.readyMark = addButton(column, {.name = "Visit", .text = "Play", .icon = "ui/play", .at = {0, -218}},
                                 [crate = single.button] { crate->onClick(); })
                           .node()
                           .hide();

    // Covers the area of the invitation and of Play, so it starts hidden and should not be shown
    // along with them.
    Node& loading = addPanel(column, "ui/card", {0, -222}, {singleWidth - 24, 232}, "Loading").hide();
    single.loading = loading;
    single.progressSlider = addBar(loading, {0, 66}, singleWidth - 80);
    addButton(loading, {.name = "Stop", .text = "Cancel", .tone = Tone::Red, .at = {0, -36}},
              calls(single, &DLCButton::StopDownload));
}

// Fills a column with a title, a scrolling area and a note for when there is nothing to list. The
// row is made by the caller and hidden here, so that it does not show up as an entry itself.
BundleDLC::List addList(Node& column, float width, std::string_view title, std::string_view whenEmpty, Node& row) {
    constexpr float rowHeight = 148;
    // In a column 700 high the rows get 596, centred at -40. They therefore reach up to 258, just
    // short of the title, whose box ends at 272.
    const Vec2 size{width - 16, columnHeight - 104};
    addText(column, title, {0, columnHeight / 2 - 50}, body({width - 60, 56}, 40));
    Node& note = addText(column, whenEmpty, {0, -130}, body({width - 90, 160}, 30)).node();
    addIcon(note.addChild("Picture", {0, 210}), "downloads/boat", {}, 320);
    return {ScrollView::addTo(column.addChild("Rows", {0, -40}), size, Rect::centred(size)), row.hide(), rowHeight,
            note};
}

Node& addEntryTemplate(Node& column, BundleDLC& browser) {
    Node& row = addPanel(column, "ui/card", {}, {entriesWidth - 36, 138});
    auto& entry = row.add<DLC>();
    // The row points back to the browser, which is why the browser has to exist before any row is
    // made.
    entry.browser = browser;
    entry.backGround = row.image();
    entry.availableColor = palette::white;
    entry.downloadedColor = {0.84F, 1, 0.76F};
    addIcon(row, "downloads/parcel", {-244, 4}, 96);
    entry.nameText = addValue(row, "Name", {0, 32}, body({356, 46}, 32, Align::Left));
    entry.progressBar = addBar(row, {0, -22}, 360);
    entry.downloadButton = addRoundButton(row, "Download", "downloads/arrow", Tone::Green, {246, 2});
    // The tick lies over the download button, so an entry should show one or the other.
    entry.downloadedMark = addIcon(row, "ui/tick", {246, 4}, 84, "Downloaded");
    return row;
}

void addBrowser(Menu& menu, Node& entries, Node& sceneColumn) {
    // Sits with the menu's controllers and not in the dialog, so hiding the dialog does not hide
    // the browser's node.
    auto& browser = menu.controllers.add<BundleDLC>();
    browser.dlcListUrl = setting("list");
    browser.entries =
        addList(entries, entriesWidth, "Parcels", "Nothing to download just now.", addEntryTemplate(entries, browser));
    // Has no name or text yet, because it belongs to no particular place; addList hides it.
    Button& scene = addButton(sceneColumn, {.icon = "ui/play", .tone = Tone::Blue, .width = scenesWidth - 44});
    browser.sceneButtons =
        addList(sceneColumn, scenesWidth, "Places", "Download a parcel to visit its places.", scene.node());
}

void addDownloadsDialog(Menu& menu, bool hasSingle, bool hasList) {
    constexpr float frame = 50;
    // Each column brings its own gap and the last gap is taken off again. With everything present
    // this is 500 + 1140 - 20 = 1620.
    const float width = (hasSingle ? singleWidth + columnGap : 0) +
                        (hasList ? entriesWidth + scenesWidth + 2 * columnGap : 0) - columnGap;
    // The frame adds 50 on each side, but the dialog never gets narrower than 780: the single
    // column alone would come to only 580.
    auto [dialog, content] =
        addDialog(menu.dialogs, {.name = "DownloadsDialog",
                                 .title = "Downloads",
                                 .size = {std::max(width + 2 * frame, 780.F), columnHeight + 140}});
    addCross(content,
             [dialog = Link(dialog)] {
                 // The sound is played only if close returns true.
                 if (dialog->close(closing)) SoundManager::popDownSound();
             })
        .node()
        .add<BackKeyButton>();
    // Multiplying by {-1, 1} mirrors a reward's place to the other side of the screen.
    addCaptionedButton(menu.mapButtons, "Downloads", "Downloads", "downloads/arrow", Tone::Blue,
                       Menu::rewardPlace(3) * Vec2{-1, 1}, [dialog = Link(dialog)] {
                           SoundManager::popUpSound();
                           dialog->open(opening);
                       });

    // Places columns from left to right and remembers the next left edge between calls. At a total
    // width of 1620 the first column, 480 wide, is centred at -570 and the next begins at -310.
    // The calls must therefore be made in the order in which the columns are to stand.
    auto addColumn = [&parent = content, left = -width / 2](const char* name, float across) mutable -> Node& {
        const float centre = std::exchange(left, left + across + columnGap) + across / 2;
        return addPanel(parent, "ui/inset", {centre, -18}, {across, columnHeight}, name);
    };
    if (hasSingle) addSingleDownload(addColumn("Single", singleWidth));
    if (!hasList) return;
    // Made in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. With both calls inside addBrowser the two columns could change places.
    Node& entries = addColumn("Entries", entriesWidth);
    addBrowser(menu, entries, addColumn("Scenes", scenesWidth));
}
} // namespace

// Sets the one function that builds a bundle's scene: the backdrop stretched over the canvas, and
// a button that leads home. Leftover bundles are forgotten before it is installed.
void defineDownloadedScenes() {
    forgetUnpackedBundles();
    *Bundle::buildScene = [](Node& root, Sprite backdrop) {
        root.addImage(backdrop, {}, "Backdrop").image().size = canvasSize;
        addCaptionedButton(root, "Home", "Home", "ui/home", Tone::Blue, Menu::rewardPlace(0) * Vec2{-1, 1},
                           [] { scenes().load(menuSceneName); });
    };
}

void addDownloads(Menu& menu) {
    // The loader needs a manifest as well as a bundle; with only one of them neither the screen
    // nor its button is added.
    if (!setting("manifest").empty() && !setting("bundle").empty()) {
        // The loader has its own root and may already exist when a menu is built again. Only the
        // button is then added anew.
        if (!AssetsLoadingScript::instance) addLoader();
        addLoaderButton(menu);
    }
    // These two are independent of the loader's settings, and either one is enough for the dialog.
    const bool hasSingle = !setting("single").empty(), hasList = !setting("list").empty();
    if (hasSingle || hasList) addDownloadsDialog(menu, hasSingle, hasList);
}

} // namespace saltmarrow
