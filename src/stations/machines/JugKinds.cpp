/*
 * Keeps one constant row of settings for each kind of jug and hands rows out by reference. A Jug
 * reads its row through traits() to learn how it fills, which sound goes with it, whether it takes
 * one glass at a time and which tutorial cues follow a tap or a serving. A lookup goes by
 * position, so the rows must stand in the order of the enum; the static_assert after the table
 * guards that when the code is built.
 */
#include "stations/machines/JugKinds.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"
#include "stations/KindTable.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using enum JugKind;
using Dish = ProductsGame;
using Price = ItemsEconomy;

// Give a name to the bare bool in each dish, so that a row says which it is. Soup and waffles
// count as food here, and the coffees as drinks.
constexpr bool drink = true, food = false;
// For the rows that name no tutorial step of their own: the lemon drink, the breakfast coffee and
// the soup.
constexpr TutorialDismissal anyTap{.always = true};
// Goes out after a lemon drink is served, which leads the player on to the soup.
constexpr TutorialCue SoupTutorial{.id = "Soup", .delay = 4};
// Belongs to the breakfast juicer, the one row with a cue after a tap.
constexpr TutorialCue ShowDrinkItem{.id = "D4Drink", .delay = 7};

// clang-format off
constexpr JugTraits jugs[] = {
    {.kind = Juicer, .name = "Juicer", .glassName = "Glass",
     .dish = {Dish::glass_Juice_ID, Price::PRICE_OF_COLD_DRINK, unlockJuiceGlasses, drink,
              {.afterStep = coldDrinkToturial}}},

    {.kind = LemonDrinkJuicer, .name = "LemonDrinkJuicer", .glassName = "LemonDrinkGlass",
     .dish = {Dish::glass_lemon_drink_ID, Price::PRICE_OF_LEMON_COLD_DRINK, unlockLemonJuiceGlasses, drink, anyTap},
     .afterServing = SoupTutorial},

    {.kind = BreakFastJuicer, .name = "BreakFastJuicer", .glassName = "JuiceGlass",
     .dish = {Dish::glass_Drink_Table3_ID, Price::PRICE_OF_BREAKFAST_COLD_DRINK, unlockDrinkGlasses, drink,
              {.afterStep = coldDrinkToturial}},
     .afterTap = ShowDrinkItem},

    {.kind = BreakFastCoffee, .name = "BreakFastCoffee", .glassName = "CoffeeGlass",
     .dish = {Dish::glass_Coffee_Table3_ID, Price::PRICE_OF_BREAKFAST_COLD_DRINK, unlockCoffeeBreakFastGlasses, drink,
              anyTap},
     .filling = Filling::Carried, .sound = SoundManager::TeapouringSound, .oneAtATime = true},

    {.kind = CoffeeJuicer, .name = "CoffeeJuicer", .glassName = "Coffee",
     .dish = {Dish::glass_Coffee_ID, Price::PRICE_OF_COLD_DRINK, unlockCoffeeGlasses, drink,
              {.afterStep = cofeeDrinkToturial}},
     .sound = SoundManager::TeapouringSound, .oneAtATime = true,
     .afterServing = {.id = "W1", .onlyBefore = wafleToturial, .endsStep = true}},

    {.kind = SoupBreakFastJuicer, .name = "SoupBreakFastJuicer", .glassName = "SoupGlass",
     .dish = {Dish::glass_soup_drink_ID, Price::PRICE_OF_LEMON_COLD_DRINK, unlockSoupGlasses, food, anyTap},
     .filling = Filling::Ladled},

    {.kind = WafleJuicer, .name = "WafleJuicer", .glassName = "Wafle",
     .dish = {Dish::glass_Wafle_ID, Price::PRICE_OF_COLD_DRINK, unlockWafleGlasses, food, {.afterStep = wafleToturial}},
     .filling = Filling::Baked, .sound = SoundManager::wafleMachineSound, .oneAtATime = true,
     .afterServing = {.endsStep = true}},
};
// clang-format on

static_assert(isIndexedByKind(jugs, WafleJuicer));

} // namespace

// The row lives as long as the program, so a caller may hold on to the reference.
const JugTraits& traitsOf(JugKind kind) {
    // The index is not checked, so the kind must be a named one. LemonDrinkJuicer has the value 1
    // and gets the second row.
    return jugs[static_cast<int>(kind)];
}

} // namespace saltmarrow
