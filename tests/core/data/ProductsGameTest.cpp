/*
 * Checks how a plate of ingredients is turned into a dish name and which picture an ingredient
 * gets at its upgrade stage. The matchers are plain functions from a list to a name and need no
 * Session. The picture tests do, because getSprite depends on stored upgrades and on the counter
 * of the current level.
 */
#include "core/data/ProductsGame.h"

#include "core/data/ItemsEconomy.h"
#include "playtest/KitchenSetup.h"

#include <gtest/gtest.h>

namespace saltmarrow {

namespace {

TEST(ProductsGame, MatchersAreLenientInTheirOwnWays) {
    // The expectations hold the matchers' quirks in place. Meat with rice twice is B1_3, but with
    // rice once it is Garbage; a bare shashlik plate is A1_0, yet with shashlik and sauce it is
    // Garbage; and B2 needs no fish on its plate. Making the matchers uniform would change what
    // the player can serve.
    const struct {
        DishMatcher matcher;
        IngredientList plate;
        const char* dish;
    } cases[] = {
        {ProductsGame::steakComboId, {"burger/plate", "burger/patty", "burger/lettuce", "burger/tomato"}, "A3"},
        {ProductsGame::steakComboId, {"burger/plate", "burger/patty", "burger/ketchup"}, "A1"},
        {ProductsGame::steakComboId, {"burger/plate", "fish/fish"}, "Garbage"},
        {ProductsGame::CakeComboId, {"cake/plate", "cake/cake"}, "Garbage"},
        {ProductsGame::CakeComboId, {"cake/plate", "cake/cake", "cake/blueberry", "cake/cream-red"}, "C8"},
        {ProductsGame::shashlikComboId, {"shashlik/plate"}, "A1_0"},
        {ProductsGame::shashlikComboId, {"shashlik/plate", "shashlik/shashlik", "shashlik/sauce"}, "Garbage"},
        {ProductsGame::mandiComboId2, {"mandi/meat", "mandi/rice", "mandi/sauce", "mandi/salad"}, "B3_3"},
        {ProductsGame::mandiComboId, {"mandi/meat", "mandi/rice", "mandi/rice"}, "B1_3"},
        {ProductsGame::mandiComboId, {"mandi/meat", "mandi/rice"}, "Garbage"},
        {ProductsGame::oldfishComboId, {"fish/plate", "fries/packet"}, "B2"},
    };
    for (const auto& [matcher, plate, dish] : cases) EXPECT_EQ(matcher(plate), dish) << testing::PrintToString(plate);
}

TEST(ProductsGame, EveryLayerOfEveryDishIsDrawnPlainAndAtItsFinest) {
    Session game;
    EXPECT_EQ(ProductsGame::dishIds().size(), 70U);
    for (const std::string& dish : ProductsGame::dishIds())
        for (const std::string& layer : ProductsGame::layersOf(dish)) {
            EXPECT_EQ(ProductsGame::getSprite(layer), layer + "-0");
            // An ingredient has three pictures, numbered from 0. That is why the name ends in "-0"
            // before any purchase and in "-2" once everything is bought.
            EXPECT_EQ(Sprite::sequence(layer).size(), 3U) << layer;
        }
    buyEverything();
    for (const std::string& layer : ProductsGame::layersOf("A4"))
        EXPECT_EQ(ProductsGame::getSprite(layer), layer + "-2");
}

TEST(ProductsGame, ASharedDishFollowsTheUpgradeOfTheCounterInPlay) {
    Session game;
    // Only the upgrade stored under index 1 is raised, and that is the one the diner reads.
    // Seafood uses the same ingredient but must still show stage 0.
    store().setInt(keyOf(GameConstants::meatFishUpgraded, 1), 1);
    ItemsEconomy::level() = recordFor(Counter::Diner, {});
    EXPECT_EQ(ProductsGame::getSprite("fish/fish"), "fish/fish-1");
    ItemsEconomy::level() = recordFor(Counter::Seafood, {});
    EXPECT_EQ(ProductsGame::getSprite("fish/fish"), "fish/fish-0");
}

} // namespace

} // namespace saltmarrow
