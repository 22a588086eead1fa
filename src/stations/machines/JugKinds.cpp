#include "stations/machines/JugKinds.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using Dish = ProductsGame;
using Price = ItemsEconomy;

constexpr bool drink = true, food = false;
constexpr TutorialDismissal anyTap{.always = true};

// In the order of JugKind.
// clang-format off
constexpr JugTraits jugs[] = {
    {.name = "Juicer", .glassName = "Glass",
     .dish = {Dish::glass_Juice_ID, Price::PRICE_OF_COLD_DRINK, unlockJuiceGlasses, drink,
              {.afterStep = coldDrinkToturial}}},

    {.name = "LemonDrinkJuicer", .glassName = "LemonDrinkGlass",
     .dish = {Dish::glass_lemon_drink_ID, Price::PRICE_OF_LEMON_COLD_DRINK, unlockLemonJuiceGlasses, drink, anyTap},
     .afterServing = {"Soup", 4}},

    {.name = "BreakFastJuicer", .glassName = "JuiceGlass",
     .dish = {Dish::glass_Drink_Table3_ID, Price::PRICE_OF_BREAKFAST_COLD_DRINK, unlockDrinkGlasses, drink,
              {.afterStep = coldDrinkToturial}},
     .afterTap = {"D4Drink", 7}},

    {.name = "BreakFastCoffee", .glassName = "CoffeeGlass",
     .dish = {Dish::glass_Coffee_Table3_ID, Price::PRICE_OF_BREAKFAST_COLD_DRINK, unlockCoffeeBreakFastGlasses, drink,
              anyTap},
     .filling = Filling::Carried, .sound = SoundManager::TeapouringSound, .oneAtATime = true},

    {.name = "CoffeeJuicer", .glassName = "Coffee",
     .dish = {Dish::glass_Coffee_ID, Price::PRICE_OF_COLD_DRINK, unlockCoffeeGlasses, drink,
              {.afterStep = cofeeDrinkToturial}},
     .sound = SoundManager::TeapouringSound, .oneAtATime = true, .servingEndsTutorial = true, .afterServing = {"W1"}},

    {.name = "SoupBreakFastJuicer", .glassName = "SoupGlass",
     .dish = {Dish::glass_soup_drink_ID, Price::PRICE_OF_LEMON_COLD_DRINK, unlockSoupGlasses, food, anyTap},
     .filling = Filling::Ladled},

    {.name = "WafleJuicer", .glassName = "Wafle",
     .dish = {Dish::glass_Wafle_ID, Price::PRICE_OF_COLD_DRINK, unlockWafleGlasses, food, {.afterStep = wafleToturial}},
     .filling = Filling::Baked, .sound = SoundManager::wafleMachineSound, .oneAtATime = true,
     .servingEndsTutorial = true},
};
// clang-format on

} // namespace

const JugTraits& traitsOf(JugKind kind) {
    return jugs[static_cast<int>(kind)];
}

} // namespace saltmarrow
