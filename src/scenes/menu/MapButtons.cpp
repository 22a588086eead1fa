/*
 * Builds what stays in place over the map, and the two dialogs about worlds. addMapButtons lays
 * the boardwalk and then puts the Home, Worlds, Buffet and Settings buttons over it. The Worlds
 * button opens the dialog that addWorldDialogs fills with one card per world, and each card calls
 * LevelManager with its world number.
 */
#include "scenes/menu/Menu.h"

#include "core/map/Buffet.h"
#include "core/map/LevelManager.h"
#include "meta/menu/MainMenu.h"

namespace saltmarrow {

using namespace kit;

namespace {
// Mirrors the reward places to the left side: index 0 is at x -872, index 1 at -716, index 2 at
// -560.
constexpr Vec2 bottomLeftPlace(int index) {
    return Menu::rewardPlace(index) * Vec2{-1, 1};
}

/// The bottom row of buttons stands on it, so that their captions stay clear of the passing scenery.
void addBoardwalk(Node& parent) {
    constexpr float plank = 240;
    // Starting half a plank in puts the first plank flush with the left edge.
    for (float x = canvasRect.min.x + plank / 2; x < canvasRect.max.x; x += plank)
        parent.addImage("map/boardwalk", {x, canvasRect.min.y + 40});
}

void addLockedWorldPopup(Menu& menu) {
    LevelManager& manager = menu.levelManager;
    Node& content =
        menu.addPopup(Popup::UnlockedLevel, {.name = "LockedWorld", .title = "Opening soon", .size = {940, 860}});
    addRays(content, {0, 120}, 560);
    // The restaurants stand on one spot and are listed in world order, so world 1 is
    // levelsImages[0].
    for (int world = 1; world <= std::ssize(worldTable); ++world)
        manager.levelsImages.emplace_back(addRestaurant(content, world, {0, -70}, 0.92F));
    manager.starsText = addCurrencyPill(content, "Stars", "ui/star", {0, -165}, 320).amount;
    manager.starsInText = addValue(content, "Needed", {0, -295}, body({780, 120}));
}
} // namespace

void addMapButtons(Menu& menu) {
    Node& layer = menu.mapButtons;
    addBoardwalk(layer);
    addCaptionedButton(layer, "Home", "Home", "ui/home", Tone::Blue, bottomLeftPlace(0),
                       calls(menu.mainMenu, &MainMenu::clickOnHomeButton));
    addCaptionedButton(layer, "Worlds", "Worlds", "ui/map", Tone::Green, bottomLeftPlace(1),
                       menu.shows(Popup::MapScrollButtons));
    addCaptionedButton(layer, "Buffet", "Buffet", "map/buffet", Tone::Red, bottomLeftPlace(2),
                       menu.shows(Popup::Buffet));
    // It points from the side, since the road passes just above.
    Node& arrow = layer.addChild("BuffetArrow", bottomLeftPlace(2) + Vec2{64, 2});
    // The outer node is turned and the inner picture bobs along its own y, so the movement runs
    // sideways.
    arrow.rotation = -90;
    addBobbing(arrow.addImage("map/pointer"));
    // The news is looked up once, while the scene is built; MapPopups keeps the arrow for later
    // changes.
    menu.popups.PointingArrowBuffetButton = arrow.setActive(BuffetSelection::hasNews());
    addRoundButton(layer, "Settings", "ui/settings", Tone::Blue, {884, 470}, menu.shows(Popup::Settings));
}

void addWorldDialogs(Menu& menu) {
    Node& content =
        menu.addPopup(Popup::MapScrollButtons, {.name = "WorldsPopup", .title = "Worlds", .size = {1540, 660}});
    for (int world = 1; world <= std::ssize(worldTable); ++world) {
        // The offset centres exactly four cards, at x -528, -176, 176 and 528. Another number of
        // worlds needs another offset.
        Button& card = addWorldCard(content, world, {352 * world - 880, 14},
                                    calls(menu.levelManager, &LevelManager::ShowScrollPointFoodFactory, world));
        const int stars = worldTable[static_cast<std::size_t>(world - 1)].starsToOpen;
        if (stars > 0)
            addCurrencyPill(card.node(), "Stars", "ui/star", {10, -226}, 190).amount.text = std::to_string(stars);
    }
    // Added after the Worlds dialog, so it covers that one when both are open.
    addLockedWorldPopup(menu);
}

} // namespace saltmarrow
