#include "stations/machines/MachineKinds.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using Dish = ProductsGame;
using Economy = ItemsEconomy;
using Sound = SoundManager;

constexpr bool drink = true, food = false;
constexpr GaugePop smallPop{1.7F, 1.5F};
constexpr float gaugeShrinkTime = 0.1F;
constexpr MachineSounds grinding{.start = Sound::grinderSound, .end = Sound::fryingCompleteSound};
constexpr MachineSounds baking{.instant = Sound::sparckleSound, .end = Sound::ovenDoorOpenSound};

// In the order of MachineKind.
// clang-format off
constexpr MachineTraits machines[] = {
    {.name = "CakeMaker", .productName = "Cake",
     .dish = {Dish::cake_ID, Economy::PRICE_OF_CAKE, upgradeCakeMaker, food, {.afterStep = cakePlateToturial}},
     .time = Economy::TIMER_OF_CAKE_MAKING, .cooksInstantly = false, .pop = smallPop, .pacing = Pacing::Cuts,
     .tutorialWhenPlaced = "c1_Click"},

    {.name = "PieMaker", .productName = "Pie",
     .dish = {Dish::pie_ID, Economy::PRICE_OF_PIE, upgradePieMaker, food, {.afterStep = pieToturial}},
     .time = Economy::TIMER_OF_PIE_MAKING, .pop = smallPop,
     .sounds = {.start = Sound::ovenDoorCloseSound, .running = Sound::ovenSound, .end = Sound::ovenDoorOpenSound},
     .tutorialWhenPlaced = "C1_0_Click"},

    {.name = "Tandoor", .productName = "Nan",
     .dish = {Dish::nan_ID, Economy::PRICE_OF_NAN, upgradeTandoor, food, {.afterStep = nanClickedToturial}},
     .time = Economy::TIMER_OF_TANDOOR, .needsUnlocking = true, .sounds = baking, .tutorialWhenPlaced = "D1_2_Click"},

    {.name = "GolGappyMaker", .productName = "GolGappy",
     .dish = {Dish::golGappy_ID, Economy::PRICE_OF_GOL_GAPPY, upgradeGolGappyMaker, food},
     .time = Economy::TIMER_OF_GOL_GAPPY_MAKING, .needsUnlocking = true,
     .sounds = {.repeated = Sound::golGappyMakingSound, .instant = Sound::sparckleSound,
                .end = Sound::ovenDoorOpenSound},
     .tutorialWhenPlaced = "D1_1_Click"},

    {.name = "HummusMaking", .productName = "Hummus",
     .dish = {Dish::hummus_ID, Economy::PRICE_OF_HUMMUS, upgradeHummusMaking, food,
              {.afterStep = hummusClickedToturial}},
     .time = Economy::TIMER_OF_HUMMUS, .sounds = baking, .tutorialWhenPlaced = "D1_2_Click", .tutorialWhenMade = "C1_3"},

    {.name = "Fryer", .productName = "Fries",
     .dish = {Dish::fries_ID, Economy::PRICE_OF_FRIES, unlockFriesPackets, food, {.afterStep = friesClickedToturial}},
     .time = Economy::TIMER_OF_FRYER, .cooksInstantly = false, .fixedBatch = 3, .pop = {1.1F, 0.9F},
     .pacing = Pacing::Looped, .sounds = {.start = Sound::boilingSound, .end = Sound::fryingCompleteSound}},

    {.name = "CoffeeMachine", .productName = "CoffeeCup",
     .dish = {Dish::coffee_ID, Economy::PRICE_OF_COFFEE, unlockCoffee_Cups, drink, {.afterStep = coffeeToturial}},
     .time = Economy::TIMER_OF_COFFEE_MACHINE, .refillsItself = true, .endDelay = gaugeShrinkTime,
     .pacing = Pacing::WholeSeconds, .sounds = grinding},

    {.name = "SugerCaneMachine", .productName = "SugerCan_JuiceGlass",
     .dish = {Dish::glass_Suger_Can_ID, Economy::PRICE_OF_JUICE_SUGER_CANE, unlockJuice_Suger_Cane_Glasses, drink,
              {.afterStep = sugerCaneGlassToturial}},
     .time = Economy::TIMER_OF_JUICE_SUGER_CANE_MACHINE, .refillsItself = true, .endDelay = gaugeShrinkTime,
     .pacing = Pacing::WholeSeconds, .sounds = grinding},

    {.name = "Chatti_Lassi", .productName = "Glass_Lassi",
     .dish = {Dish::glass_Lassi_ID, Economy::PRICE_OF_LASSI_GLASS, unlockLassiGlasses, drink,
              {.afterStep = lassiGlassToturial}},
     .time = Economy::TIMER_OF_CHATTI_LASSI, .refillsItself = true, .endDelay = gaugeShrinkTime,
     .pacing = Pacing::Looped, .sounds = grinding},

    {.name = "Juicer_Soda", .productName = "Glass_Soda",
     .dish = {Dish::glass_Soda_ID, Economy::PRICE_OF_SODA_COLD_DRINK, unlockSodaGlasses, drink,
              {.afterStep = sodaDrinkToturial}},
     .time = Economy::TIMER_OF_SODA_MACHINE, .refillsItself = true, .cooksInstantly = false, .fixedBatch = 1,
     .pop = smallPop, .pacing = Pacing::Looped,
     .sounds = {.start = Sound::pouringSound, .end = Sound::fryingCompleteSound}},
};
// clang-format on

} // namespace

const MachineTraits& traitsOf(MachineKind kind) {
    return machines[static_cast<int>(kind)];
}

} // namespace saltmarrow
