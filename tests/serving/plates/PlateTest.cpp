/*
 * Plays cooking steps in a bench kitchen and checks what a plate then holds, costs, serves or
 * throws away. Two tests walk one table of finished dishes, with a new bench for each row. The
 * others take single rules: double taps, plates in flight, plates not yet bought, foods that need
 * another first, and the tutorial. Steps run in the order written, and the waits between them are
 * part of what is tested.
 */
#include "core/kitchen/Tutorial.h"
#include "serving/PlateFixture.h"

namespace saltmarrow {
namespace {

using Plates = PlateFixture;
using Kind = PlateKind;

// One row is a complete dish: the steps that build it and the id the plate must then carry. Both
// EveryPlate tests read the table, so a new row is binned in one and served in the other.
struct FullDish {
    Counter counter;
    Kind kind;
    /// The toppings go on in an order other than the one they are drawn in.
    const char* steps;
    const char* dish;
    // False for the kinds that the boost leaves on the counter; they then need one tap to reach
    // the customer.
    bool servesItself = true;
};

const FullDish fullDishes[] = {
    {Counter::Diner, Kind::PattyPlate, "BunButton Patty AdOn3 AdOn1 AdOn2", "A4"},
    {Counter::Diner, Kind::FishPlate, "Fish AdOn4", "F2"},
    {Counter::Cafe, Kind::CakePlate, "Cakes ChocolateAdOn CreamRedAdOn", "C11", false},
    {Counter::Grill, Kind::ShashlikPlate, "Shashlik AdOn1_1 AdOn3_1", "A3_0"},
    {Counter::Grill, Kind::ChiniesRicePlate, "ChiniesRice AdOn4_1 AdOn2_1", "B3_0"},
    {Counter::Breakfast, Kind::EggPlate, "Egg ChickenAdOn ButterAdOn BreadAdOn", "E3"},
    {Counter::Breakfast, Kind::PanCakePlate, "PanCake PanCakeAdOn", "P2", false},
    {Counter::StreetStall, Kind::DosaPlate, "Dosa AdOn1_2 AdOn3_2", "A3_1"},
    {Counter::StreetStall, Kind::PooriPlate, "AdOn4_2 Bhaji Poori OnionPlate0 AdOn2_2", "B3_1"},
    {Counter::Seafood, Kind::GhinghaPlate, "Ghinga GhinghaOrangesAdOn GhingaSaladAdOn", "L3"},
    {Counter::Seafood, Kind::FishChinesePlate, "FishChinese FishMusterdAdOn FishKatchupAdOn FishSaladAdOn", "F4",
     false},
    {Counter::SweetShop, Kind::JalaibiPlate, "Jalaibi SheeraPlate0 AdOn3_3 AdOn1_3", "A3_2"},
    {Counter::SweetShop, Kind::PrathaPlate, "Kabab Pratha AdOn2_3 AdOn4_3", "B3_2"},
    {Counter::Shawarma, Kind::ShawarmaPlate, "AdOn4_5 ShawarmaBread ShawarmaMeat FriesPlate0 AdOn1_4", "A3_3"},
    {Counter::Shawarma, Kind::MandiPlate, "MandiMeat MandiRice AdOn4_4 AdOn2_4", "B3_3"},
};

TEST(EveryPlate, LooksLikeItsOrderIsBinnedByADoubleTapAndComesBackEmpty) {
    for (const FullDish& each : fullDishes) {
        SCOPED_TRACE(each.dish);
        PlateBench bench;
        buyEverything();
        LevelRecord record = recordFor(each.counter, {{PlateBench::nothingOnAPlate}});
        record.sideTarget = ItemsEconomy::binStatusNumber;
        bench.open(record);
        Plate& plate = bench.plate(each.kind);
        const Vec2 home = plate.node().worldPosition();

        bench.play(each.steps);
        bench.game.advance(1.5);
        EXPECT_EQ(plate.idOfProduct, each.dish);
        const IngredientList& inBubble = ProductsGame::layersOf(each.dish);
        // The first layer of the order's picture has no counterpart on the plate and is skipped.
        // The rest must match in drawing order, although the steps added them in another.
        EXPECT_EQ(bench.layersOn(plate), IngredientList(inBubble.begin() + 1, inBubble.end()));
        for (const Node* layer : plate.parentOfItems->children())
            EXPECT_EQ(layer->image().sprite.name(), ProductsGame::getSprite(layer->name));

        bench.doubleTap(plate.node());
        bench.game.advance(0.7);
        // Binning a rice plate must leave the opposite status from binning any other kind; the
        // remaining expectations are the same for all rows.
        EXPECT_EQ(bench.kitchen->sideTargetStatus, each.kind != Kind::ChiniesRicePlate);
        EXPECT_TRUE(bench.layersOn(plate).empty());
        EXPECT_EQ(plate.node().worldPosition(), home);
        EXPECT_TRUE(bench.game.canTap(plate.node()));
    }
}

TEST(EveryPlate, ServesItselfUnderTheBoostOrStillServesOnATap) {
    for (const FullDish& each : fullDishes) {
        SCOPED_TRACE(each.dish);
        PlateBench bench;
        // B3 is not cooked in any row, so the customer still has something to wait for and the
        // first entry can be read after the dish has gone.
        bench.open(each.counter, {each.dish, "B3"});
        bench.startAutoServe();
        bench.play(each.steps);
        bench.game.advance(3);
        if (!each.servesItself) {
            EXPECT_EQ(bench.customer(0).orderID[0], each.dish);
            bench.game.tap(bench.plate(each.kind).node());
        }
        EXPECT_EQ(bench.customer(0).orderID[0], Customer::servedEntry);
    }
}

TEST_F(Plates, OnlyASecondMissWithinHalfASecondBins) {
    open(Counter::Diner);
    play("Fish");
    Plate& fish = plate(Kind::FishPlate);
    for (int tap = 0; tap < 3; ++tap) {
        game.advance(0.6);
        game.tap(fish.node());
    }
    EXPECT_EQ(timesHeard("trash"), 0);

    // The loop's taps were 0.6 s apart, each a lone miss. The next one follows after 0.35 s,
    // inside the half second. The tap after it must not bin a second time, so both together give
    // one sound.
    game.advance(0.35);
    game.tap(fish.node());
    game.tap(fish.node());
    EXPECT_EQ(timesHeard("trash"), 1);
}

TEST_F(Plates, ASecondDishCostsWhatTheFirstDid) {
    open(Counter::Diner, {"F2", "F1"});
    // The same plate carries first a fish with sauce, then a plain one. The sum counts the sauce
    // once; a price left over from the first dish would make it larger.
    play("Fish AdOn4 FishPlate0 Fish FishPlate0");
    game.advance(3);
    EXPECT_EQ(kitchen->currentCoins, 2 * ItemsEconomy::PRICE_OF_FISH.get() + ItemsEconomy::PRICE_OF_SAUCE.get());
}

TEST_F(Plates, AFlyingPlateTakesNeitherTapsNorToppings) {
    open(Counter::Diner, {"F1", "B3"});
    play("Fish");
    startAutoServe();
    Plate& fish = plate(Kind::FishPlate);
    ASSERT_TRUE(game.advanceUntil([&] { return fish.isSentToCustomer; }));

    game.tap(fish.node());
    game.tap(fish.node());
    game.tap("AdOn4");
    EXPECT_EQ(timesHeard("trash"), 0);
    EXPECT_EQ(layersOn(fish), Names{"fish/fish"});
}

TEST_F(Plates, TheBoostHandsOutNoMeatDishWithoutItsMeat) {
    open(Counter::Shawarma, {"A1_3", "B1_3", "B3"});
    // Bread and rice alone are tapped and then boosted, and neither way may serve them. Once the
    // meat is added no further tap is made, so the boost itself must serve both.
    play("ShawarmaBread MandiRice ShawarmaPlate0 MandiPlate0");
    startAutoServe();
    game.advance(1);
    EXPECT_EQ(customer(0).orderID, (Order{"A1_3", "B1_3", "B3"}));

    play("ShawarmaMeat MandiMeat");
    game.advance(1);
    EXPECT_EQ(customer(0).orderID, (Order{Customer::servedEntry, Customer::servedEntry, "B3"}));
}

TEST_F(Plates, OneToldToWaitLongerOffersItselfAfterASecond) {
    open(Counter::Breakfast, {"E1", "B3"});
    play("Egg BreadAdOn");
    // No boost is started here: this call alone brings the offer, due between 0.9 and 1.1 s later.
    // The cast throws if the egg plate is not a ServingPlate.
    dynamic_cast<ServingPlate&>(plate(Kind::EggPlate)).serveAutoPowerUpWait();
    game.advance(0.9);
    EXPECT_EQ(customer(0).orderID[0], "E1");
    game.advance(0.2);
    EXPECT_EQ(customer(0).orderID[0], Customer::servedEntry);
}

TEST_F(Plates, OneFilledOnItsWayHomeStillServesItself) {
    open(Counter::Diner, {"F1", "F1", "B3"});
    play("Fish");
    const Link<Node> second = cook(Food::Fish).node();
    startAutoServe();
    // The plate is hidden between handing over its fish and coming back. Tapping the second fish
    // at that moment puts it on the returning plate, which must offer it without another push.
    ASSERT_TRUE(game.advanceUntil([&] { return !plate(Kind::FishPlate).node().isActive(); }));
    game.tap(*second);
    game.advance(1);
    EXPECT_EQ(customer(0).orderID[1], Customer::servedEntry);
}

TEST_F(Plates, FoodWaitsOnItsStoveUntilAnotherPlateIsBought) {
    open(recordFor(Counter::Diner, {{nothingOnAPlate}}));
    play("Fish Fish");
    EXPECT_FALSE(kitchen->stoveManager->stovesOf(Food::Fish)[0]->isFree());
    EXPECT_FALSE(game.shows("FishPlate1"));

    // Plate 2 is bought without plate 1, so the second fish has to pass over a place in the middle
    // that stays hidden.
    store().setInt("UNLOCK_FISH_PLATE_2", 1);
    open(recordFor(Counter::Diner, {{nothingOnAPlate}}));
    play("Fish Fish");
    EXPECT_TRUE(kitchen->stoveManager->stovesOf(Food::Fish)[0]->isFree());
    EXPECT_FALSE(game.shows("FishPlate1"));
    EXPECT_EQ(plate(Kind::FishPlate, 2).idOfProduct, "F1");
    EXPECT_FALSE(plate(Kind::FishPlate, 2).lockOfPlate->isShown());
}

TEST_F(Plates, APattyNeedsABunAndTheTrayShakesToSaySo) {
    open(Counter::Diner);
    const Link<Node> patty = cook(Food::Patty).node();
    const Node& tray = *game.find("BunButton");
    const Vec2 rest = tray.position;
    game.tap(*patty);
    // A refusal during the shake must neither buzz again nor shift the place the tray returns to,
    // which is compared exactly half a second later.
    game.tap(*patty);
    EXPECT_NE(tray.position, rest);
    game.advance(0.5);
    EXPECT_EQ(tray.position, rest);
    EXPECT_EQ(timesHeard("errorBuzz"), 1);

    play("BunButton BunButton");
    game.tap(*patty);
    EXPECT_EQ(plate(Kind::PattyPlate, 0).idOfProduct, "A1");
    EXPECT_EQ(layersOn(plate(Kind::PattyPlate, 1)), (Names{"burger/bun-bottom", "burger/bun-top"}));

    // The first plate loses its bun with its burger, so the next patty passes it by.
    doubleTap(plate(Kind::PattyPlate).node());
    play("Patty");
    EXPECT_TRUE(layersOn(plate(Kind::PattyPlate, 0)).empty());
    EXPECT_EQ(plate(Kind::PattyPlate, 0).parentOfItems->scale, (Vec2{1, 1}));
    EXPECT_EQ(plate(Kind::PattyPlate, 1).idOfProduct, "A1");
}

TEST_F(Plates, SidesWaitForBothCookedParts) {
    open(Counter::StreetStall);
    play("AdOn4_2 Poori AdOn2_2 OnionPlate0");
    EXPECT_EQ(layersOn(plate(Kind::PooriPlate)), Names{"poori/poori"});
    EXPECT_EQ(layersOn(plate(Kind::OnionPlate)), Names{"poori/onion"});

    // The first tap moves the onion over, the second finds that plate empty, and the third leaves
    // OnionPlate1 full because the dish already has its onion.
    play("Bhaji OnionPlate0 OnionPlate0 OnionPlate1");
    EXPECT_EQ(layersOn(plate(Kind::PooriPlate)), (Names{"poori/poori", "poori/bhaji", "poori/onion"}));
    EXPECT_TRUE(layersOn(plate(Kind::OnionPlate, 0)).empty());
    EXPECT_EQ(layersOn(plate(Kind::OnionPlate, 1)), Names{"poori/onion"});
}

TEST_F(Plates, ShawarmaMeatNeedsBread) {
    open(Counter::Shawarma);
    play("ShawarmaMeat");
    EXPECT_TRUE(layersOn(plate(Kind::ShawarmaPlate)).empty());
    EXPECT_FALSE(kitchen->stoveManager->stovesOf(Food::ShawarmaMeat)[0]->isFree());
}

TEST_F(Plates, TheThirdBinEndsABonusLevelRiceIncluded) {
    store().setInt(GameConstants::bunusLevelCheck, 1);
    open(Counter::Grill);
    play("Shashlik ChiniesRice ChiniesRice");
    doubleTap(plate(Kind::ShashlikPlate).node());
    // Two bins are still allowed. Rice counts here like the shashlik, though the side target in
    // EveryPlate sets it apart.
    doubleTap(plate(Kind::ChiniesRicePlate, 0).node());
    game.advance(1);
    EXPECT_FALSE(kitchen->isGameCompleted);
    doubleTap(plate(Kind::ChiniesRicePlate, 1).node());
    EXPECT_TRUE(kitchen->isGameCompleted);
}

TEST_F(Plates, OnlyTheMandiSauceCatchesAPlateInFlight) {
    open(Counter::Shawarma, {"B1_3", "B3"});
    play("MandiRice MandiMeat");
    game.tap("MandiPlate0");
    ASSERT_TRUE(plate(Kind::MandiPlate).isSentToCustomer);
    // Both toppings are tapped in flight and a single layer, the sauce, is added. A second later
    // the plate must be empty, so the late sauce leaves with the dish.
    game.tap("AdOn2_4");
    game.tap("AdOn4_4");
    EXPECT_EQ(layersOn(plate(Kind::MandiPlate)), (Names{"mandi/rice", "mandi/meat", "mandi/sauce"}));
    game.advance(1);
    EXPECT_TRUE(layersOn(plate(Kind::MandiPlate)).empty());
}

TEST_F(Plates, TheCakeOnAPlateFollowsItsUpgrade) {
    for (const int stage : {0, 1, 2}) {
        store().setInt(keyOf("UPGRADED_MEAT_CAKE_", stage), 1);
        open(recordFor(Counter::Cafe, {{"D2"}}));
        play("Cakes");
        EXPECT_EQ(plate(Kind::CakePlate).parentOfItems->child(0).image().sprite.name(), keyOf("cake/cake-", stage));
    }
}

TEST_F(Plates, EmptyingThemAllCostsNoBinAndSparesOneInFlight) {
    open(Counter::Diner, {"F1", "B3"});
    play("BunButton Patty Fish");
    game.tap("FishPlate0");
    kitchen->plateManager->doFreePlates();
    game.frame();
    EXPECT_TRUE(layersOn(plate(Kind::PattyPlate)).empty());
    EXPECT_EQ(layersOn(plate(Kind::FishPlate)), Names{"fish/fish"});
    EXPECT_EQ(timesHeard("trash"), 0);

    play("BunButton Patty");
    // Only the new patty may count; a price that survived the emptying would give twice this sum.
    EXPECT_EQ(plate(Kind::PattyPlate).priceOfServingItem, ItemsEconomy::PRICE_OF_PATTY.get());
    EXPECT_TRUE(game.canTap("PattyPlate0"));
}

TEST_F(Plates, SomeTutorialIdsAreSentOnlyOnTheirOwnLevel) {
    for (const auto& [number, id] : {std::pair{25, "A3_0"}, {26, "A1_0"}}) {
        LevelRecord record = recordFor(Counter::Grill, {{"A2_0"}});
        // The steps are the same on both levels, so the number alone decides which id is sent, and
        // it has to be in the record before the kitchen opens.
        record.levelNumber = number;
        open(record);
        play("Shashlik AdOn1_1");
        EXPECT_EQ(Tutorial::instance->currentId, id);
    }
}

TEST_F(Plates, LeadTheTutorialOn) {
    open(Counter::Seafood);
    // The lesson moves on between 3.5 and 4 s after the plate is tapped; the look at 3.5 s catches
    // one that comes early.
    play("Ghinga GhinghaPlate0");
    game.advance(3.5);
    EXPECT_EQ(Tutorial::instance->currentId, "A1");
    game.advance(0.5);
    EXPECT_EQ(Tutorial::instance->currentId, "FishButton");

    store().setInt(GameConstants::cofeeDrinkToturial, 0);
    open(Counter::Cafe, {"C2", "B3"});
    play("Cakes");
    EXPECT_EQ(Tutorial::instance->currentId, "CREAMWHITE");
    play("CreamRedAdOn");
    EXPECT_EQ(Tutorial::instance->currentId, "CAKE_0");
    play("CakePlate0");
    game.advance(1);
    EXPECT_EQ(Tutorial::instance->currentId, "D2");
}

} // namespace
} // namespace saltmarrow
