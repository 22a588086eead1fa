/*
 * Pictures the map, its popups, the menus and the first-launch screens. Most shots go through
 * afterTaps, which fills the wallet, opens a map with a given number of levels won and follows a
 * list of taps. Screens that no button reaches go through spare, which opens the map and then adds
 * them to the scene root. The first-launch shots prepare the store themselves, as openMapAfter is
 * not used for them. Throughout, the store and wallet are changed before the map opens.
 */
#include "core/data/ItemsEconomy.h"
#include "core/map/Launch.h"
#include "core/map/MapPopups.h"
#include "meta/menu/GamesService.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/menu/SettingsMenu.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"
#include "scenes/menu/SpareScreens.h"

namespace saltmarrow {

namespace {
/// The screen that these taps lead to, from a map on which the levels up to `levelsWon` are won.
Shot afterTaps(std::string name, int levelsWon, std::vector<std::string> taps = {}) {
    return {std::move(name), [=](Session& game) {
                // The wallet grows with progress: 25 levels give 8000 coins, 50 gems and 2
                // tickets. Tickets use whole division, so 8 levels give none, which is what the
                // shots about missing tickets rely on, while 20 give 2 for the buffet itself.
                ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(320 * levelsWon);
                ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(2 * levelsWon);
                ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME.add(levelsWon / 10);
                openMapAfter(game, levelsWon);
                game.advance(1);
                for (const std::string& tap : taps) {
                    // A level or world may lie off the screen. The map is scrolled just when the
                    // target cannot be tapped as it stands, so buttons that are already in reach
                    // leave the view alone.
                    if (!game.canTap(tap)) scrollMapTo(game, tap);
                    tapThrough(game, {tap});
                }
            }};
}

// Marks the earlier steps of a first launch as done, so that the news is what comes up on the map.
Shot whatsNew(int page) {
    return {fmt::format("menu-whats-new-{}", page), [page](Session& game) {
                store().setInt(GameConstants::isLanguageSelected, 1);
                store().setInt("ConsentValue", 2);
                store().setInt("TutorialStart", 1);
                skipDailyRewards();
                openMap(game);
                // The news opens at its first page, so page 1 needs no turn and page 4 needs
                // three.
                for (int turned = 1; turned < page; ++turned) tapThrough(game, {"WhatsNew/Next"});
            }};
}

Shot energyAt(int energy) {
    return {fmt::format("menu-energy-{}", energy), [energy](Session& game) {
                store().setInt(GameConstants::firstTimeGiveAssets, 1);
                // Added, not set: the figure in the shot's name matches the wallet only if the
                // energy starts from none.
                ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME.add(energy);
                ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(12);
                openMapAfter(game, 2);
                tapThrough(game, {"Wallet/Energy"});
            }};
}

/// A screen that no button leads to, put up over the map.
Shot spare(std::string name, std::function<void(Node&)> add, std::vector<std::string> taps = {}) {
    return {"spare-" + name, [=](Session& game) {
                openMapAfter(game, 2);
                // Runs after the map is open, so add may rely on objects of the menu scene, as
                // openGamesService does.
                add(scenes().root());
                game.advance(2);
                for (const std::string& tap : taps) tapThrough(game, {tap});
            }};
}

/// The first launch of the map, before or after the language is chosen, whatever the shot's language.
void firstLaunch(Session& game, bool languageChosen) {
    // Writes 0 outright when no language is to be chosen, so a value stored earlier cannot carry
    // over.
    store().setInt(GameConstants::isLanguageSelected, languageChosen ? 1 : 0);
    openMap(game);
}

void openConsentGate(Node& root) {
    // The stored answer is dropped here and not earlier, because spare calls this after
    // openMapAfter, which may have stored one.
    store().deleteKey("ConsentValue");
    addConsentGate(root, menuSceneName);
}

void openGamesService(Node& root) {
    // Dereferences MainMenuUI::instance, so the map must be open by now; spare sees to that.
    addGamesService(root, *MainMenuUI::instance->settings).clinkOnGameCenter();
}

// The number is of levels won, so the next one to play is one higher: 4 wins go with "Level 5" for
// its target screen. With 2 wins, "Level 2" is already finished and "Level 5" still locked. Taps
// such as "Fan/Language" give a parent's name too, to tell apart nodes that share a name.
const Shots screens{
    {"launch-splash", [](Session& game) { game.launch(); }},
    {"launch-cover", [](Session& game) { game.open(menuSceneName), game.advance(1); }},
    {"launch-language", [](Session& game) { firstLaunch(game, false); }},
    {"launch-consent", [](Session& game) { firstLaunch(game, true); }},
    afterTaps("map-start", 0),
    afterTaps("map-world1", 5),
    afterTaps("map-world2", 11),
    afterTaps("map-world2-later", 25),
    afterTaps("map-world3", 40),
    afterTaps("map-world3-later", 54),
    afterTaps("map-world4", 82),
    afterTaps("map-world4-later", 105),
    afterTaps("map-end", 119),
    {"map-star-gate", [](Session& game) { openMapAfter(game, 15, 1); }},
    afterTaps("map-coming-up", 119, {"ComingUp"}),
    afterTaps("map-worlds", 5, {"Worlds"}),
    afterTaps("map-locked-world", 2, {"Restaurant 2"}),
    afterTaps("map-locked-level", 2, {"Level 5"}),
    afterTaps("map-finished-level", 2, {"Level 2"}),
    afterTaps("target-level2", 1, {"Level 2"}),
    afterTaps("target-level4", 3, {"Level 4"}),
    afterTaps("target-level5", 4, {"Level 5"}),
    {"target-third-star",
     [](Session& game) {
         // The comma runs the two calls in order, so the map is open before the first tap.
         openMapAfter(game, 8, 2), tapThrough(game, {"Level 8", "Target"});
     }},
    afterTaps("target-bonus", 10, {"Bonus 1"}),
    afterTaps("buffet-tables", 20, {"Buffet"}),
    afterTaps("buffet-screen", 20, {"Buffet", "Table 2"}),
    afterTaps("buffet-tickets", 8, {"Buffet", "Table 1"}),
    afterTaps("buffet-buy-tickets", 8, {"Buffet", "Table 1", "TicketsPopup/Buy"}),
    afterTaps("loading-world2", 11, {"Level 12", "TargetScreen/Play"}),
    afterTaps("menu-title", 3, {"Home", "TitleScreen/Settings"}),
    afterTaps("menu-title-video", 3, {"Home", "FreeCoins"}),
    afterTaps("menu-settings", 3, {"Settings", "Music"}),
    afterTaps("menu-language", 3, {"Settings", "Language"}),
    afterTaps("menu-exit", 3, {"Settings", "Quit"}),
    afterTaps("menu-free-coins", 3, {"FreeCoins"}),
    afterTaps("menu-free-gems", 3, {"FreeGems"}),
    energyAt(0),
    energyAt(3),
    energyAt(5),
    whatsNew(1),
    whatsNew(2),
    whatsNew(3),
    whatsNew(4),
    afterTaps("menu-language-chooser", 3, {"Home", "TitleScreen/Settings", "Fan/Language"}),
    spare("consent-gate", openConsentGate),
    spare("first-loader", openConsentGate, {"ConsentGate/Accept"}),
    spare("simple-consent", [](Node& root) { addSimpleConsent(root, true); }),
    spare("tracking", addTrackingPanels),
    spare("no-connection", addNoInternetDialog),
    spare("games-service", openGamesService),
    spare("achievements", openGamesService, {"GamesService/Achievements"}),
    spare("achievements-list", openGamesService, {"GamesService/Achievements", "ShowAll"}),
    spare("welcome-back", [](Node&) { scenes().find<MapPopups>()->show(Popup::OldUsers); }),
};
} // namespace

} // namespace saltmarrow
