/*
 * Works the counters by taps and checks what toppings, sauces, cuts, mixes and loose buns do to
 * the plates. Each test writes its upgrades to the store before opening the level that should use
 * them, then plays a string of names and reads the plate. Two views of a plate matter: its layers,
 * listed from the bottom up, and orderNames, which lists items as they were added. The product id
 * and price show whether an item counts towards the dish.
 */
#include "serving/addons/AddOn.h"
#include "scenes/counters/Counters.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/PlateBuilder.h"
#include "serving/PlateFixture.h"
#include "serving/addons/AddOnManager.h"
#include "serving/addons/Bun.h"

namespace saltmarrow {
namespace {

using Kind = PlateKind;

/// A free patch of canvas, over the room.
constexpr Vec2 spareSpot{700, 300};

struct AddOns : PlateFixture {
    /// For the sources that stand on no counter of the game.
    void openWith(Counter counter, CounterBuilder builder) {
        // The level is set before the scene opens, because the kitchen is built for it, and the
        // kitchen pointer is then fetched from the new scene. Unlike open(Counter), this neither
        // buys the upgrades nor waits for the first customer, so callers run buyEverything()
        // first.
        ItemsEconomy::level() = recordFor(counter, {{nothingOnAPlate}});
        ItemsEconomy::level().totalCustomerOfLevel = 1;
        game.open([builder](Node& root) { buildKitchen(root, builder); });
        kitchen = scenes().find<GameManager>();
    }

    // Advances frame by frame and converts the count to seconds. It gives up after 1000 frames, so
    // a condition that never comes true fails the comparison rather than hanging the test.
    double secondsUntil(const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames < 1000; ++frames) game.frame();
        return frames / game.options().framesPerSecond;
    }
};

TEST_F(AddOns, AppearWhenALevelUnlocksThemAndSparkleOnlyThen) {
    open(recordFor(Counter::Diner, {{"A2"}}));
    ASSERT_TRUE(game.shows("AdOn1"));
    EXPECT_FALSE(game.shows("AdOn2"));
    EXPECT_TRUE(game.shows("AdOn1/Sparkle"));
    EXPECT_EQ(timesHeard("upgradeItem"), 1);

    // The second level orders something else, yet the add-on stays unlocked. The sound count is
    // still 1, so nothing was announced again.
    open(recordFor(Counter::Diner, {{"A1"}}));
    EXPECT_TRUE(game.shows("AdOn1"));
    EXPECT_FALSE(game.shows("AdOn1/Sparkle"));
    EXPECT_EQ(timesHeard("upgradeItem"), 1);
}

TEST_F(AddOns, TakeTheirLookAndPriceFromTheUpgrades) {
    store().setInt("UNLOCK_GHINGHA_ORANGES_2", 1);
    ItemsEconomy::PRICE_OF_VEGITABLE_TOMATO_SALAD.set(10);
    open(recordFor(Counter::Seafood, {{"L3"}}));
    EXPECT_TRUE(game.find("GhinghaOrangesAdOn")->image().sprite.name().ends_with("-2"));
    // The salad has no upgrade of its own and must keep its first picture.
    EXPECT_TRUE(game.find("GhingaSaladAdOn")->image().sprite.name().ends_with("-0"));

    play("Ghinga");
    const int plain = plate(Kind::GhinghaPlate).priceOfServingItem;
    play("GhinghaOrangesAdOn");
    EXPECT_EQ(plate(Kind::GhinghaPlate).priceOfServingItem, plain + 25);
}

TEST_F(AddOns, GoToTheFirstPlateWithTheirSlotFreeOrAreLost) {
    open(Counter::Cafe);
    // The first red cream finds no cake and is lost. After two cakes, red goes to plate 0, purple
    // finds that slot taken and goes to plate 1, and yellow finds no slot left and is lost. The
    // strawberry then completes plate 0 as C5.
    play("CreamRedAdOn Cakes Cakes CreamRedAdOn CreamPurpleAdOn CreamYellowAdOn StrawbrryAdOn");
    EXPECT_EQ(plate(Kind::CakePlate, 0).idOfProduct, "C5");
    EXPECT_EQ(layersOn(plate(Kind::CakePlate, 1)), (Names{"cake/cake", "cake/cream-purple"}));
    EXPECT_TRUE(layersOn(plate(Kind::CakePlate, 2)).empty());
    EXPECT_EQ(timesHeard("errorBuzz"), 0);
}

TEST_F(AddOns, AToppingWithoutABurgerShakesTheBunsAndThePatties) {
    open(Counter::Diner);
    play("BunButton");
    const Vec2 buns = game.find("BunButton")->position, patties = game.find("Patty")->position;
    // Tapped directly, since play() would let a quarter of a second pass and the shake would have
    // moved on before the positions are compared.
    game.tap("AdOn3");
    EXPECT_LT(game.find("BunButton")->position.x, buns.x);
    EXPECT_LT(game.find("Patty")->position.x, patties.x);
    EXPECT_EQ(layersOn(plate(Kind::PattyPlate)).size(), 2U);
}

TEST_F(AddOns, SwitchedOffTheyIgnoreTapsButCanStillBeSent) {
    open(Counter::Diner);
    VegitableManager& vegetables = kitchen->addOnManager->vegitableManager;
    vegetables.disableTouch();
    play("BunButton Patty AdOn1");
    EXPECT_EQ(plate(Kind::PattyPlate).idOfProduct, "A1");
    // The automatic route skips the touch switch, so the tomato lands although the tap before it
    // was ignored.
    vegetables.adAdOn1InPlateAuto();
    EXPECT_EQ(plate(Kind::PattyPlate).idOfProduct, "A2");
    play("AdOn3");
    // Two layers from the bun, then the patty, the tomato and the sauce: 2 + 1 + 1 + 1 = 5.
    EXPECT_EQ(layersOn(plate(Kind::PattyPlate)).size(), 5U) << "the sauces are still on";
    vegetables.enableTouch();
    play("AdOn2");
    EXPECT_EQ(plate(Kind::PattyPlate).idOfProduct, "A4");
}

TEST_F(AddOns, ACutTakesFiveSecondsAndFillsTheOpenSaucers) {
    open(recordFor(Counter::Shawarma, {{"A1_3"}}));
    EXPECT_FALSE(game.shows("FriesPlate0"));

    store().setInt("UNLOCK_SHAWARMA_PLATE_ONION_1", 1);
    open(recordFor(Counter::Shawarma, {{"A3_3"}}));
    const Sprite atRest = game.find("AdOn4_5")->image().sprite;
    game.tap("AdOn4_5");
    game.advance(2);
    EXPECT_NE(game.find("AdOn4_5")->image().sprite, atRest);
    // A second tap during the cut must change nothing. Two seconds have gone, so 3 of the 5
    // remain; a restarted cut would need 5 more and sound twice.
    game.tap("AdOn4_5");
    EXPECT_NEAR(secondsUntil([&] { return plate(Kind::FriesPlate).holds(PlateSlot::Main); }), 3, 0.1);
    EXPECT_EQ(timesHeard("chopping"), 1);
    EXPECT_EQ(game.find("AdOn4_5")->image().sprite, atRest);
    // One cut fills both saucers opened by the plate upgrade, and the third, still closed, stays
    // empty.
    EXPECT_EQ(layersOn(plate(Kind::FriesPlate, 1)), Names{"shawarma/fries"});
    EXPECT_TRUE(layersOn(plate(Kind::FriesPlate, 2)).empty());
}

TEST_F(AddOns, TheMixIsQuickerOnceUpgraded) {
    for (const double expected : {2, 1}) {
        open(recordFor(Counter::SweetShop, {{"B2_2"}}));
        play("Pratha Kabab");
        game.tap("AdOn4_3");
        EXPECT_TRUE(game.shows("Mixer"));
        EXPECT_NEAR(secondsUntil([&] { return plate(Kind::PrathaPlate).idOfProduct == "B2_2"; }), expected, 0.1);
        game.frame();
        EXPECT_FALSE(game.shows("Mixer"));
        EXPECT_EQ(game.find("AdOn4_3")->image().colour.a, 1);
        // Takes effect when the next round opens its level, where the mix must take 1 second
        // rather than 2.
        store().setInt("UNLOCK_PRATHA_SAUCE_1", 1);
    }
}

TEST_F(AddOns, InstantCookingHurriesTheKnifeAndTheMixer) {
    store().setInt(GameConstants::instantOfStoves, 1);
    open(Counter::StreetStall);
    game.tap("AdOn4_2");
    EXPECT_LT(secondsUntil([&] { return plate(Kind::OnionPlate, 2).holds(PlateSlot::Main); }), 0.5);

    store().setInt(GameConstants::instantOfStoves, 1);
    open(Counter::SweetShop);
    play("Pratha Kabab");
    game.tap("AdOn4_3");
    EXPECT_EQ(plate(Kind::PrathaPlate).idOfProduct, "B2_2");
    // The count runs on across levels, so it covers the hurried cut above as well: instant work
    // makes no chopping sound.
    EXPECT_EQ(timesHeard("chopping"), 0);
}

TEST_F(AddOns, UncutFriesMayComeBeforeTheMeatButTheSauceMayNot) {
    buyEverything();
    openWith(Counter::Shawarma, [](Kitchen& kitchen) {
        buildShawarma(kitchen);
        // Placed on an empty spot and unlocked by default, so that no level has to introduce it.
        addAddOn(kitchen, AddOnKind::AdOn3_4, "shawarma/fries-source", spareSpot).get<AddOn>()->byDefaultUnlock = true;
    });
    // The sauce is tapped before the meat and refused, the fries are accepted, and then the meat
    // goes on. The same sauce tapped again afterwards completes the dish.
    play("ShawarmaBread AdOn1_4 AdOn3_4 ShawarmaMeat");
    EXPECT_EQ(plate(Kind::ShawarmaPlate).orderNames, (Names{"shawarma/bread", "shawarma/fries", "shawarma/meat"}));
    play("AdOn1_4");
    EXPECT_EQ(plate(Kind::ShawarmaPlate).idOfProduct, "A3_3");
}

TEST_F(AddOns, LooseBunsSlipUnderADishForNothing) {
    buyEverything();
    store().setInt(keyOf(GameConstants::meatPattyUpgraded, 3), 1); // A bun knows one more stage than the rack sells.
    openWith(Counter::Diner, [](Kitchen& kitchen) {
        buildDiner(kitchen);
        auto& manager = kitchen.counter.add<BunManager>();
        for (Vec2 at = spareSpot; const auto kind : {Bun::Kind::PattyBun, Bun::Kind::SausagesBun}) {
            Node& source = kitchen.counter.addChild(kind == Bun::Kind::PattyBun ? "PattyBun" : "SausagesBun", at);
            Bun& bun = source.setTapArea({96, 96}).add<Bun>(kind);
            bun.plateManager = kitchen.plateManager;
            bun.upgradedBunImage = Sprite::levels("burger/bun-bottom");
            manager.buns.emplace_back(bun);
            // The tap areas are 96 wide, so steps of 100 keep the two buns from overlapping.
            at.x += 100;
        }
        // Called last, once both buns are in the manager's list and the upgrade is in the store.
        manager.upgradeBuns();
    });
    EXPECT_EQ(ItemsEconomy::PRICE_OF_PATTY_BUN.get(), 10);

    // The first bun has no dish to go under and is lost. The other two both slip beneath the fish,
    // while its product and price stay as they were.
    play("SausagesBun Fish SausagesBun SausagesBun");
    const Plate& fish = plate(Kind::FishPlate);
    EXPECT_EQ(layersOn(fish), (Names{"V-P", "V-P", "fish/fish"}));
    EXPECT_EQ(fish.idOfProduct, "F1");
    EXPECT_EQ(fish.priceOfServingItem, ItemsEconomy::PRICE_OF_FISH.get());

    // The first loose bun goes under the patty. The tomato then takes the first add-on slot, so
    // the second loose bun is refused and V-T appears once.
    play("BunButton Patty PattyBun AdOn1 PattyBun");
    const Plate& burger = plate(Kind::PattyPlate);
    EXPECT_EQ(burger.orderNames, (Names{"burger/plate", "burger/patty", "V-T", "burger/tomato"}));
    EXPECT_EQ(burger.parentOfItems->child(0).image().sprite.name(), "burger/bun-bottom-2");
}

// A plain test with its own bench for each case, because every round needs a fresh kitchen on
// another counter.
TEST(LooseBuns, GoUnderAnEggAPancakeOrACakeOnlyWhileItsFirstSlotIsFree) {
    using PlaceBun = void (PlateManager::*)(const Portion&);
    const struct {
        Counter counter;
        Kind kind;
        PlaceBun placeBun;
        const char* food;
        // Null where no add-on is tried, which skips the last check for that dish.
        const char* firstAddOn;
    } cases[] = {
        {Counter::Breakfast, Kind::EggPlate, &PlateManager::placeEggBun, "Egg", "BreadAdOn"},
        {Counter::Breakfast, Kind::PanCakePlate, &PlateManager::placePanCakeBun, "PanCake", nullptr},
        {Counter::Cafe, Kind::CakePlate, &PlateManager::placeCakeBun, "Cakes", "CreamYellowAdOn"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.food);
        PlateBench bench;
        bench.open(each.counter);
        PlateManager& plates = *bench.kitchen->plateManager;
        // The price of 5 is there to be ignored: the plate must cost the same with the bun as
        // without.
        const Portion bun{"V-T", 5, Sprite("burger/bun-bottom-0")};
        const Plate& plate = bench.plate(each.kind);
        (plates.*each.placeBun)(bun);
        EXPECT_TRUE(bench.layersOn(plate).empty()) << "a bun needs something to go under";

        bench.play(each.food);
        const int price = plate.priceOfServingItem;
        (plates.*each.placeBun)(bun);
        EXPECT_EQ(bench.layersOn(plate).front(), "V-T");
        // The bun is the bottom layer but the last entry in orderNames, which follows the order of
        // adding.
        EXPECT_EQ(plate.orderNames.back(), "V-T");
        EXPECT_EQ(plate.priceOfServingItem, price);
        if (!each.firstAddOn) continue;

        bench.play(each.firstAddOn);
        (plates.*each.placeBun)(bun);
        // With the first add-on in place the second bun is refused, so only the earlier one is
        // found.
        EXPECT_EQ(std::ranges::count(bench.layersOn(plate), "V-T"), 1);
    }
}

} // namespace
} // namespace saltmarrow
