// What the builders of the "Main Menu" scene share: its layers, its controllers and the places kept for buttons.
#pragma once

#include "core/map/MapPopups.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {

class Consent;
class Level;
class LoadingScreen;
class MainMenu;
class MainMenuUI;
class SettingsMenu;
class TargetScreens;

struct Menu {
    // The layers, from the back.
    /// The scrolling picture.
    Node& map;
    /// The buttons that stay in place over it.
    Node& mapButtons;
    Node& title;
    /// Coins, gems, energy and stars, over the map and the title screen alike.
    Node& wallet;
    /// Each child is a hidden dim layer; later ones cover earlier ones.
    Node& dialogs;
    /// The same, for what must show over any dialog: messages, exit and consent.
    Node& alerts;
    /// The loading screen and the opening cover.
    Node& covers;

    /// Always shown; the place for components that have no picture.
    Node& controllers;
    MainMenuUI& ui;
    SettingsMenu& settings;
    Consent& consent;
    MainMenu& mainMenu;
    LevelManager& levelManager;
    MapPopups& popups;
    TargetScreens& targetScreens;

    /// A strip of the target screen, 1080 x 170 around its origin, for the boosts.
    Link<Node> boostRow{};
    /// Boost buttons stand this far apart in the row, the first at -1.5 spacings.
    static constexpr float boostSpacing = 268;
    /// Where a hand that points at a boost's icon has its fingertip, from the middle of the boost's button.
    static constexpr Vec2 boostHandTip{48, 18};

    /// Places on `mapButtons` for the shop and the rewards, 150 wide, counted leftwards from the bottom right corner.
    static constexpr Vec2 rewardPlace(int index) { return {872 - 156 * index, -456}; }
    /// Places of the same size for offers, counted leftwards in the sky under the top right corner.
    static constexpr Vec2 offerPlace(int index) { return {872 - 156 * index, 330}; }

    /// The popup's operation by name, for a button to call.
    kit::Action shows(Popup popup) const;
    kit::Action closes(Popup popup) const;
    /// Builds the dialog that MapPopups shows as `popup`, at its scale and with its cross, and returns its content.
    Node& addPopup(Popup popup, kit::DialogLook look) const;
    /// Makes a node, which has to be a tap target, the button of a level.
    Level& leadToLevel(Node& button, Level& level, int levelNumber) const;
};

/// Defines the splash scene, the loading scene and "Main Menu", and starts the delivery of local notices.
void defineMenuScenes();
/// Says how the scenes of downloaded bundles are built.
void defineDownloadedScenes();

void addMap(Menu& menu);
void addWallet(Menu& menu);
void addMapButtons(Menu& menu);
void addTitleScreen(Menu& menu);
void addWorldDialogs(Menu& menu);
void addTargetScreens(Menu& menu);
void addBuffet(Menu& menu);
void addVideoRewards(Menu& menu);
void addWhatsNew(Menu& menu);
void addSettings(Menu& menu);
/// Adds only what the settings give an address for.
void addDownloads(Menu& menu);
void addAlerts(Menu& menu);
void addCovers(Menu& menu);

// Pieces that several of them use.

/// The seaside picture with the logo.
Node& addTitlePicture(Node& parent, std::string name);
LoadingScreen& addLoadingScreen(Node& parent);
/// A world's restaurant, standing on `at`.
Node& addRestaurant(Node& parent, int world, Vec2 at, float scale = 1);
/// As a key.
std::string_view nameOfWorld(int world);
/// A card with the restaurant, name and levels of a world.
Button& addWorldCard(Node& parent, int world, Vec2 at, kit::Action onClick, Vec2 size = {330, 400});
/// A round button with a caption under it.
Button& addCaptionedButton(Node& parent, std::string name, std::string_view caption, Sprite glyph, kit::Tone tone,
                           Vec2 at, kit::Action onClick);
/// A hidden speech bubble; returns its label.
Label& addHint(Node& parent, std::string name, std::string_view key, Vec2 at, float width);
/// Gives the bubble of a hint a tail that points down, `x` from its middle.
Node& addTail(Node& bubble, float x);
/// A piece of the beach, to stand a picture on.
Node& addBeachView(Node& parent, Vec2 at, Vec2 size);
/// Makes a pin or an arrow hover over what it points at.
Node& addBobbing(Node& node);
/// The chef from the waist up, cut off by the edges of a window of that size.
Node& addChefWindow(Node& parent, Vec2 at, Vec2 size, std::string_view mood);
/// Sweeps a gleam over a wide button now and then.
Button& addShine(Button& button);
Node& addSoundSwitch(Node& parent, bool isMusic, Vec2 at);
/// A button that opens an address of the settings; left out when that is empty. `open` does the opening, if given.
void addLinkButton(Node& parent, std::string_view address, const kit::ButtonLook& look, kit::Action open = {});

} // namespace saltmarrow
