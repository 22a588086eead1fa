/*
 * Builds a whole kitchen scene for the current level. buildKitchen creates the game manager,
 * rooms, customers and counter layer, gathers the layers and managers into a Kitchen, and hands
 * that to the level's counter builder. Then it looks up what the builder made and adds the display
 * on top. The order matters twice: nodes added later lie in front, and the lookups need the
 * stations to exist.
 */
#include "scenes/kitchen/Kitchen.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/UnlockItems.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/PowerUp.h"
#include "core/kitchen/TableDecider.h"
#include "scenes/counters/Counters.h"
#include "scenes/kitchen/CustomerBuilder.h"
#include "scenes/kitchen/KitchenUi.h"
#include "scenes/upgrades/UpgradeScenes.h"
#include "serving/addons/AddOnManager.h"
#include "serving/holders/CupCakes.h"
#include "serving/holders/GlassHolderManager.h"
#include "serving/holders/HolderManager.h"
#include "serving/plates/PlateManager.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

namespace {

/// In the order of Counter.
constexpr CounterBuilder counterBuilders[counterCount] = {
    buildDiner, buildCafe, buildGrill, buildBreakfast, buildStreetStall, buildSeafood, buildSweetShop, buildShawarma};

/// Adds the layouts of the kitchen's two worlds, and returns the one table in them that this level needs.
Node& addLayouts(Node& root, GameManager& game, int layout, int table) {
    // Both worlds get a layout node so that neither link is empty, but only the level's own layout
    // receives a decider and a table.
    for (Link<Node>& each : game.gplays) each = root.addChild("Layout");
    auto& decider = game.gplays[layout]->add<TableDecider>();
    decider.tables[table] = decider.node().addChild("Counter").hide();
    return *decider.tables[table];
}

// Adds the manager to the game's own node and fills the game's link to it. The link back is set
// only for types that have a gameManager member, which is decided at compile time.
template <class Manager>
Manager& addManager(GameManager& game, Link<Manager>& link) {
    link = game.node().add<Manager>();
    if constexpr (requires { link->gameManager; }) link->gameManager = game;
    return *link;
}

void addBoostIcons(GameManager& game) {
    PowerUp& boosts = addManager(game, game.powerUps);
    const Sprite icons[] = {"ui/boost-happy", "ui/boost-no-burn", "ui/boost-instant", "ui/boost-double-coins"};
    for (int slot = 0; const Sprite& icon : icons) {
        boosts.powerUpImages[slot] = game.gamePlayUI->addImage(icon).setScale(0.56F).hide();
        // Raises slot after both uses, so picture and position share an index. Icons run downwards
        // 68 apart: slot 2 lies 136 below the first.
        boosts.positions.push_back(fromTopLeft(35, 170) - Vec2{0, 68 * slot++});
    }
}

} // namespace

void addBackdrops(Kitchen& kitchen, std::string_view sheet) {
    kitchen.room.addImage(fmt::format("{}/room", sheet));
    kitchen.counter.addImage(fmt::format("{}/worktop", sheet));
}

void defineKitchenScenes() {
    // The names share one builder, which chooses the counter from the current level and not from
    // the scene's name.
    for (const char* name : {"GamePlay", "GamePlayBreakFast", "BuffetT1T2", "BuffetT3T4"})
        scenes().define(name, buildKitchenScene);
}

void buildKitchenScene(Node& root) {
    // The counter's number indexes the table without a check, so a new Counter needs its builder
    // at the matching position.
    buildKitchen(root, counterBuilders[static_cast<int>(ItemsEconomy::level().counter())]);
}

void buildKitchen(Node& root, CounterBuilder buildCounter) {
    const LevelRecord& level = ItemsEconomy::level();
    const int layout = GameManager::layoutOfWorld(worldOfLevel(level.levelNumber));

    auto& game = root.addChild("GameManager").add<GameManager>();
    for (Link<Node>& each : game.bg) each = root.addChild("Room");
    // Counts sub-levels through all levels, so the next one opens with the next character. With 5
    // to a level, level 2 sub-level 1 gives 6; addCustomers wraps the total.
    game.customerManager = addCustomers(root, (level.levelNumber - 1) * subLevelsPerLevel + level.subLevelNumber);
    game.customerManager->gameManager = game;
    Node& counter = addLayouts(root, game, layout, TableDecider::tableOf(level));

    // The members are initialised in the order written, so the bin is added after the counter and
    // lies over it. The managers must exist before buildCounter, whose stations register with
    // them.
    Kitchen kitchen{.room = *game.bg[layout],
                    .counter = counter,
                    .trash = root.addImage("kitchen/bin", fromTopLeft(130, 1000), "Bin"),
                    .gameManager = game,
                    .stoveManager = addManager(game, game.stoveManager),
                    .cookingItemManager = addManager(game, game.cookingItemManager),
                    .plateManager = addManager(game, game.plateManager),
                    .addOnManager = addManager(game, game.addOnManager),
                    .glassHolderManager = addManager(game, game.glassHolderManager),
                    .holderManager = addManager(game, game.holderManager)};
    kitchen.plateManager.trash = kitchen.holderManager.trash = kitchen.trash;
    buildCounter(kitchen);

    // Keeps one entry per unlock item, in the same order, even when the counter has no object of
    // that name.
    for (const UnlockItem& item : unlockItemsOf(level.levelNumber))
        game.unlockItemsbyLevel.push_back(counter.find(item.objectName));
    for (CupCakes* stand : counter.getAll<CupCakes>(true)) game.cupCakes = stand;

    // Comes after the counter because it searches for the customers and stations, and before the
    // boost icons, which are added to gamePlayUI.
    addKitchenUi(root, game);
    addBoostIcons(game);
    if (!isBuffetLevel(level.levelNumber)) addAutoServe(game);
    // The icon is searched for once the display is complete; a kitchen without one leaves the
    // customers' payment links unset.
    if (Node* targetIcon = root.find("TargetIcon")) aimPaymentsAt(*game.customerManager, *targetIcon, *game.gamePlayUI);
}

} // namespace saltmarrow
