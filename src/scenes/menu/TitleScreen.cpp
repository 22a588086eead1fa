/*
 * Builds the title screen with its world cards and settings fan, and the loading and splash
 * covers. It also offers the title picture and the loading screen for other screens to use.
 * addTitleScreen must run before addCovers: the world cards create the ActiveNewWorld component,
 * and addCovers looks it up to give it the loading screen.
 */
#include "scenes/menu/Menu.h"

#include "core/map/LevelProgress.h"
#include "meta/menu/Loading.h"
#include "meta/menu/MainMenu.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/menu/SettingsMenu.h"
#include "meta/menu/WorldCards.h"
#include "platform/ServiceSettings.h"
#include "services/AdsUtility.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

using namespace kit;

namespace {
/// The shelf of worlds keeps to the left of the picture's diner.
constexpr float cardSpacing = 290;
// The shelf is sized for four cards, 1190 by 374 in all. At a spacing of 290, cards 280 wide stand
// 10 apart.
constexpr Vec2 cardSize{280, 330}, shelfSize{4 * cardSpacing + 30, cardSize.y + 44}, shelfPlace{-340, -340};
constexpr Vec2 playPlace{0, -40};

void addSettingsFan(Menu& menu) {
    constexpr Vec2 corner{884, 470};
    SettingsMenu& settings = menu.settings;
    Node& fan = menu.title.addChild("Fan", corner);
    addSoundSwitch(fan, false, {});
    addSoundSwitch(fan, true, {});
    addRoundButton(fan, "Language", "map/globe", Tone::Blue, {}, calls(settings, &SettingsMenu::btnChangeLanguage));
    addRoundButton(fan, "Privacy", "map/shield", Tone::Blue, {}, calls(menu.consent, &Consent::clickOnPrivacyButton));
    // A button whose address isn't set is left out altogether. The places are worked out
    // afterwards from the buttons that exist, so this leaves no gap in the fan.
    if (!serviceSetting("addresses/store").empty())
        addRoundButton(fan, "RateUs", "ui/star", Tone::Blue, {}, SettingsMenu::OnRateUsClicked);
    if (!serviceSetting("addresses/support").empty())
        addRoundButton(fan, "Support", "map/letter", Tone::Blue, {}, AdsUtility::sendFeedbackEmail);
    settings.settingsButtons = fan;
    // This must come after the last button is added, or a late one would stay visible and have no
    // place. The places run downwards from the corner, -124 for the first and -248 for the second,
    // in the order of the children.
    for (Node* button : fan.children()) {
        button->hide();
        settings.buttonsPosition.emplace_back(0, -124 * (button->siblingIndex() + 1));
    }
    // Added after the fan, so that it covers the buttons while they are gathered at the corner.
    addRoundButton(menu.title, "Settings", "ui/settings", Tone::Green, corner,
                   calls(settings, &SettingsMenu::clickOnSettingsButton));
}

void addWorldCards(Menu& menu) {
    auto& worlds = menu.controllers.add<ActiveNewWorld>();
    worlds.mainMenu = menu.mainMenu;
    addPanel(menu.title, "ui/panel", shelfPlace, shelfSize, "WorldShelf");
    for (int world = 1; world <= std::ssize(worldTable); ++world) {
        // Subtracting 2.5 centres four worlds on the shelf: world 1 is 435 to the left and world 4
        // is 435 to the right. A fifth world would need a new offset and a wider shelf.
        const Vec2 at = shelfPlace + Vec2{cardSpacing * (static_cast<float>(world) - 2.5F), 4};
        Button& button = addWorldCard(menu.title, world, at, {}, cardSize);
        auto& card = button.node().add<NewWorld>();
        // Worlds count from 1 in the pictures but from 0 here.
        card.worldNumber = world - 1;
        // The card is created without an action, because the action needs the NewWorld component,
        // and that can only be added once the button exists.
        button.onClick = calls(worlds, &ActiveNewWorld::loadWorld, Link(card));
        worlds.worlds.emplace_back(button.node()
                                       .addImage("map/pin", {cardSize.x / 2 - 16, cardSize.y / 2 - 44}, "LastOpened")
                                       .setScale(0.8F)
                                       .hide());
    }
}
} // namespace

Node& addTitlePicture(Node& parent, std::string name) {
    Node& picture = parent.addImage("splash/backdrop", {}, std::move(name));
    picture.addImage("splash/logo", {-20, 230}, "Logo");
    return picture;
}

void addTitleScreen(Menu& menu) {
    // The logo is found by the name that addTitlePicture gives it, so the two must change
    // together.
    Node& logo = *addTitlePicture(menu.title, "Picture").find("Logo");
    logo.setScale(0.8F).position.y = 232;
    addShine(addButton(menu.title, {.name = "Play", .text = "Play", .icon = "ui/play", .at = playPlace, .width = 440},
                       calls(menu.mainMenu, &MainMenu::clickOnPlayButton)));
    addWorldCards(menu);
    addCaptionedButton(menu.title, "FreeCoins", "Free coins", "ui/video", Tone::Gold, {870, -400},
                       menu.shows(Popup::RewardedConfirm));
    addLinkButton(menu.title, "social",
                  {.name = "ContactUs", .text = "Follow us", .tone = Tone::Blue, .at = {-770, 330}},
                  SettingsMenu::ContactUsClicked);
    addLinkButton(menu.title, "terms", {.name = "Terms", .text = "Terms", .tone = Tone::Blue, .at = {-770, 190}});
    menu.ui.gameVersion = addValue(menu.title, "Version", {850, -512}, bold({190, 40}, 26));
    addSettingsFan(menu);
}

LoadingScreen& addLoadingScreen(Node& parent) {
    Node& screen = parent.addImage("lands/terrace", {}, "Loading").hide();
    screen.tapTarget = true;
    auto& loading = screen.add<LoadingScreen>();
    // The restaurants share one spot and only the first starts active. They are stored in world
    // order, so world 1 is at index 0.
    for (int world = 1; world <= std::ssize(worldTable); ++world)
        loading.pictures.emplace_back(addRestaurant(screen, world, {0, -290}, 1.4F).setActive(world == 1));
    loading.fillLoadingImage = addBar(screen, {0, -400}, 900);
    loading.texts = addValue(screen, "Percent", {535, -398}, bold({140, 56}, 44));
    addText(screen, "Warming up the stoves...", {0, -474}, body({1100, 60}, 40));
    return loading;
}

void addCovers(Menu& menu) {
    LoadingScreen& loading = addLoadingScreen(menu.covers);
    loading.hiddenStage = menu.dialogs.parent();
    // The menu and the world cards share this one loading screen. The lookup isn't checked, so
    // ActiveNewWorld must already be among the controllers.
    menu.ui.loading = menu.controllers.get<ActiveNewWorld>()->loading = loading;

    // Added after the loading screen, so it stands in front if both are shown. It starts hidden,
    // and menu.ui.splash is the link through which it is reached.
    Node& cover = addTitlePicture(menu.covers, "Splash").hide();
    cover.tapTarget = true;
    addSparkles(cover, {-20, 240}, {1200, 300});
    addPulse(addText(cover, "Loading...", {0, -440}, bold({700, 80}, 56)).node());
    menu.ui.splash = cover;
}

} // namespace saltmarrow
