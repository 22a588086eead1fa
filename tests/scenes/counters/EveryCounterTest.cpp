// What has to hold on all eight counters: mishaps can be cleared up, machines go on, and fingers have room.
#include "serving/holders/Holder.h"
#include "serving/holders/HolderManager.h"
#include "serving/holders/Product.h"
#include "serving/plates/PlateManager.h"
#include "serving/plates/ServingPlate.h"
#include "stations/machines/Machine.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"
#include "support/KitchenTest.h"

namespace saltmarrow {

namespace {

// In canvas units, for the shorter side of a tap area. The check allows half a unit for rounding,
// so 95.5 still passes.
constexpr float smallestTarget = 96;

// Collects parents before their children. A hidden node ends the search along its branch, so
// targets below it are left out even if they are shown themselves. The pointers are good only
// while the scene stands.
void listTapTargets(const Node& node, std::vector<const Node*>& targets) {
    if (!node.isShown()) return;
    if (node.tapTarget) targets.push_back(&node);
    for (const Node* child : node.children()) listTapTargets(*child, targets);
}

// Runs its tests once per counter. They open a level whose customer keeps waiting, bring the
// kitchen into a certain state by taps, and then look at the kitchen's own objects rather than at
// coins.
class EveryCounter : public KitchenTest, public testing::WithParamInterface<int> {
protected:
    // The side rule goes into the record before the level opens; tests that bin something pass
    // binStatusNumber and then watch sideTargetStatus turn true.
    void openWith(std::vector<Order> orders, int sideRule = 0) {
        LevelRecord record = recordFor(counter, std::move(orders));
        record.sideTarget = sideRule;
        record.targetCustomerTime = 3000;
        open(record);
    }

    /// Somebody who waits for ever, for something that is never made.
    void openQuiet(int sideRule = 0) { openWith({{"B2"}}, sideRule); }

    // Returns the kinds by value, because the tests reopen the kitchen while looping over the
    // list, and links into the old one would not last.
    std::vector<Food> foods() const {
        std::vector<Food> kinds;
        for (const Link<CookingItem>& source : kitchen->cookingItemManager->cookingItems) kinds.push_back(source->kind);
        return kinds;
    }

    // Machines that refill themselves are left out, as they need no tap to go on.
    void tapEveryMachine() {
        for (const Link<Machine>& machine : kitchen->holderManager->machines)
            if (!machine->traits().refillsItself) game.tap(machine->node());
    }

    const Counter counter = static_cast<Counter>(GetParam());
};

TEST_P(EveryCounter, EachStoveBurnsItsFoodAndIsClearedByATap) {
    // Opened only so that there is a kitchen to read the foods from.
    openQuiet();
    for (Food food : foods()) {
        SCOPED_TRACE(kindOf(food).name);
        // A new level for each food, so that the side status starts out false and the first stove
        // is empty again.
        openQuiet(ItemsEconomy::binStatusNumber);
        const Link<CookingItem> burnt = burn(food);
        EXPECT_FALSE(kitchen->sideTargetStatus);
        game.tap(burnt->node());
        game.advance(0.5);
        // The link reads as empty once the burnt item is gone, which is more than being hidden or
        // moved away.
        EXPECT_FALSE(burnt);
        EXPECT_TRUE(kitchen->stoveManager->stovesOf(food)[0]->isFree());
        EXPECT_TRUE(kitchen->sideTargetStatus);
    }
}

TEST_P(EveryCounter, EachPlateIsBinnedByADoubleTapAndComesBackEmpty) {
    openQuiet();
    std::vector<PlateKind> kinds;
    // One entry per plate, so a kind with several plates is simply tried several times.
    for (const ServingPlate* each : scenes().findAll<ServingPlate>()) kinds.push_back(each->rules.kind);
    ASSERT_FALSE(kinds.empty());
    for (PlateKind kind : kinds) {
        SCOPED_TRACE(rulesOf(kind).name);
        openQuiet(ItemsEconomy::binStatusNumber);
        if (kind == PlateKind::PattyPlate) game.tap("BunButton");
        // Food for a JalaibiPlate is first put on the SheeraPlate; the tap on that plate further
        // down passes it on.
        const PlateKind firstStop = kind == PlateKind::JalaibiPlate ? PlateKind::SheeraPlate : kind;
        // Fills the main slot before the second one, whatever order the foods are listed in.
        for (PlateSlot slot : {PlateSlot::Main, PlateSlot::Second})
            for (Food food : foods())
                if (routeOf(food).plates == firstStop && routeOf(food).slot == slot) game.tap(cook(food).node());
        if (firstStop != kind) game.tap(kitchen->plateManager->platesOf(firstStop)[0]->node());

        const Plate& plate = *kitchen->plateManager->platesOf(kind)[0];
        // Noted before the double tap, to tell afterwards whether the plate came back to the same
        // spot.
        const Vec2 home = plate.node().worldPosition();
        // Without this, a plate that never received any food would pass the checks for emptiness
        // below.
        ASSERT_TRUE(plate.holds(PlateSlot::Main));
        doubleTap(plate.node());
        game.advance(1);
        EXPECT_TRUE(plate.orderNames.empty() && game.canTap(plate.node()));
        EXPECT_LT((plate.node().worldPosition() - home).length(), 0.5F);
        // Binning a ChiniesRicePlate is expected to leave the side rule unmet; the other kinds
        // fulfil it.
        EXPECT_EQ(kitchen->sideTargetStatus, kind != PlateKind::ChiniesRicePlate);
    }
}

TEST_P(EveryCounter, EachMachineGoesOnAfterItsHoldersHaveBeenFull) {
    buyEverything();
    openQuiet();
    // A set, so that several machines for the same dish lead to one round only.
    std::set<std::string> products;
    for (const Link<Machine>& machine : kitchen->holderManager->machines) products.insert(machine->traits().dish.id);
    for (const std::string& dish : products) {
        // Three orders of three portions each, hence the 9 expected below.
        openWith({3, Order(3, dish)});
        // Five rounds of taps with 12 seconds between them go on after the holders are full; the
        // level is played only then.
        for (int batch = 0; batch < 5; ++batch) {
            tapEveryMachine();
            game.advance(12);
        }
        AutoPlayer(game).playLevel(200);
        EXPECT_EQ(store().getInt(GameConstants::dishServingCounter), 9) << dish;
        // The count lives in the store and outlasts the level. Left alone, it would stand at 18
        // after the second dish.
        store().setInt(GameConstants::dishServingCounter, 0);
    }
}

TEST_P(EveryCounter, FullyUpgradedAndFullNoTapTargetIsSmallCoveredOrOffTheCanvas) {
    buyEverything();
    openQuiet();
    tapEveryMachine();
    game.advance(15);
    for (const Link<CookingItem>& source : kitchen->cookingItemManager->cookingItems)
        while (std::ranges::any_of(kitchen->stoveManager->stovesOf(source->kind),
                                   [](const auto& stove) { return stove->isFree(); })) {
            // The assertion also ends the test when a source is blocked; the loop would otherwise
            // wait for a stove that never fills.
            ASSERT_TRUE(game.canTap(source->node()));
            game.tap(source->node());
        }
    game.advance(1);

    std::vector<const Node*> targets;
    listTapTargets(scenes().root(), targets);
    // Guards against passing with an empty or nearly empty list.
    EXPECT_GT(targets.size(), 20U);
    const auto areaOf = [](const Node* node) { return node->worldTransform().bounds(node->localTapArea()); };
    // Compares each pair once, as the inner loop starts behind the current target. Shrinking one
    // area by half a unit lets neighbours touch.
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const Rect area = areaOf(*target);
        EXPECT_TRUE(canvasRect.grownBy(0.5F).contains(area)) << (*target)->path();
        EXPECT_GE(std::min(area.width(), area.height()), smallestTarget - 0.5F) << (*target)->path();
        for (auto other = target + 1; other != targets.end(); ++other)
            EXPECT_FALSE(area.grownBy(-0.5F).overlaps(areaOf(*other)))
                << (*target)->path() << " and " << (*other)->path();
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, EveryCounter, testing::Range(0, counterCount),
                         [](const auto& test) { return nameOf(static_cast<Counter>(test.param)); });

} // namespace

} // namespace saltmarrow
