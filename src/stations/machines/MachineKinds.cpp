/*
 * Holds the settings of each machine that makes portions: what it sells, which holder takes it,
 * how long a batch lasts, and how the gauge, the frames and the sounds behave. Machine runs the
 * same steps for all kinds and asks its row wherever they differ, so a new behaviour for one kind
 * is usually a change to its row. Rows are found by position and must follow the order of the
 * enum, which the static_assert guards.
 */
#include "stations/machines/MachineKinds.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"
#include "stations/KindTable.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using enum HolderGroup;
using enum MachineKind;
using Dish = ProductsGame;
using Economy = ItemsEconomy;
using Sound = SoundManager;

// Name the bool in each dish. The four machines that refill themselves make drinks, and the six
// that wait for a tap make food.
constexpr bool drink = true, food = false;
// Shared by the cake maker, the pie maker and the soda nozzles, so a change here reaches all
// three. The fryer has its own pair, and the other rows take the default from MachineTraits.
constexpr GaugePop smallPop{1.7F, 1.5F};
// For the coffee, sugar cane and lassi machines. No sound is set for an instant batch, but
// makeBatch calls the start and end sounds whether or not the batch takes time, so an instant one
// still has both.
constexpr MachineSounds grinding{.start = Sound::grinderSound, .end = Sound::fryingCompleteSound};
// For the tandoor and the hummus. Nothing is set for the start, so a timed batch has only its end
// sound, while an instant one has the sparkle first. GolGappyMaker uses the same two sounds but
// adds a repeated one, which is why it spells out its own set.
constexpr MachineSounds baking{.instant = Sound::sparckleSound, .end = Sound::ovenDoorOpenSound};

// clang-format off
constexpr MachineTraits machines[] = {
    {.kind = CakeMaker, .name = "CakeMaker", .productName = "Cake",
     .dish = {Dish::cake_ID, Economy::PRICE_OF_CAKE, upgradeCakeMaker, food, {.afterStep = cakePlateToturial}},
     .holder = {"CakeHolder", DessertHolderManager, {"c1_Click"}},
     .time = Economy::TIMER_OF_CAKE_MAKING, .cooksInstantly = false, .pop = smallPop, .pacing = Pacing::Cuts},

    {.kind = PieMaker, .name = "PieMaker", .productName = "Pie",
     .dish = {Dish::pie_ID, Economy::PRICE_OF_PIE, upgradePieMaker, food, {.afterStep = pieToturial}},
     .holder = {"PieHolder", DessertHolderManager, {"C1_0_Click"}},
     .time = Economy::TIMER_OF_PIE_MAKING, .pop = smallPop,
     .sounds = {.start = Sound::ovenDoorCloseSound, .running = Sound::ovenSound, .end = Sound::ovenDoorOpenSound}},

    {.kind = Tandoor, .name = "Tandoor", .productName = "Nan",
     .dish = {Dish::nan_ID, Economy::PRICE_OF_NAN, upgradeTandoor, food, {.afterStep = nanClickedToturial}},
     .holder = {"NanHolder", IndianDishesHolderManager, {"D1_2_Click"}},
     .time = Economy::TIMER_OF_TANDOOR, .needsUnlocking = true, .sounds = baking},

    {.kind = GolGappyMaker, .name = "GolGappyMaker", .productName = "GolGappy",
     .dish = {Dish::golGappy_ID, Economy::PRICE_OF_GOL_GAPPY, upgradeGolGappyMaker, food},
     .holder = {"GolGappyHolder", IndianDishesHolderManager, {"D1_1_Click"}},
     .time = Economy::TIMER_OF_GOL_GAPPY_MAKING, .needsUnlocking = true,
     .sounds = {.repeated = Sound::golGappyMakingSound, .instant = Sound::sparckleSound,
                .end = Sound::ovenDoorOpenSound}},

    {.kind = HummusMaking, .name = "HummusMaking", .productName = "Hummus",
     .dish = {Dish::hummus_ID, Economy::PRICE_OF_HUMMUS, upgradeHummusMaking, food,
              {.afterStep = hummusClickedToturial}},
     .holder = {"HummusHolder", IndianDishesHolderManager, {"D1_2_Click"}},
     .time = Economy::TIMER_OF_HUMMUS, .sounds = baking, .portionScale = 1, .staysTappable = true,
     .afterBatch = {.id = "C1_3", .delay = Gauge::shrinkTime}},

    {.kind = Fryer, .name = "Fryer", .productName = "Fries",
     .dish = {Dish::fries_ID, Economy::PRICE_OF_FRIES, unlockFriesPackets, food, {.afterStep = friesClickedToturial}},
     .holder = {"FriesHolder", FriesHolderManager},
     .time = Economy::TIMER_OF_FRYER, .cooksInstantly = false, .fixedBatch = 3, .pop = {1.1F, 0.9F},
     .pacing = Pacing::Looped, .sounds = {.start = Sound::boilingSound, .end = Sound::fryingCompleteSound},
     .staysTappable = true},

    {.kind = CoffeeMachine, .name = "CoffeeMachine", .productName = "CoffeeCup",
     .dish = {Dish::coffee_ID, Economy::PRICE_OF_COFFEE, unlockCoffee_Cups, drink, {.afterStep = coffeeToturial}},
     .holder = {"CoffeeHolder", IndianDishesHolderManager},
     .time = Economy::TIMER_OF_COFFEE_MACHINE, .refillsItself = true, .endDelay = Gauge::shrinkTime,
     .pacing = Pacing::WholeSeconds, .sounds = grinding, .staysTappable = true},

    {.kind = SugerCaneMachine, .name = "SugerCaneMachine", .productName = "SugerCan_JuiceGlass",
     .dish = {Dish::glass_Suger_Can_ID, Economy::PRICE_OF_JUICE_SUGER_CANE, unlockJuice_Suger_Cane_Glasses, drink,
              {.afterStep = sugerCaneGlassToturial}},
     .holder = {"GlassHolder_SugerCane", IndianDishesHolderManager},
     .time = Economy::TIMER_OF_JUICE_SUGER_CANE_MACHINE, .refillsItself = true, .endDelay = Gauge::shrinkTime,
     .pacing = Pacing::WholeSeconds, .sounds = grinding},

    {.kind = Chatti_Lassi, .name = "Chatti_Lassi", .productName = "Glass_Lassi",
     .dish = {Dish::glass_Lassi_ID, Economy::PRICE_OF_LASSI_GLASS, unlockLassiGlasses, drink,
              {.afterStep = lassiGlassToturial}},
     .holder = {"GlassHolder_Lassi", IndianDishesHolderManager},
     .time = Economy::TIMER_OF_CHATTI_LASSI, .refillsItself = true, .endDelay = Gauge::shrinkTime,
     .pacing = Pacing::Looped, .sounds = grinding, .staysTappable = true},

    {.kind = Juicer_Soda, .name = "Juicer_Soda", .productName = "Glass_Soda",
     .dish = {Dish::glass_Soda_ID, Economy::PRICE_OF_SODA_COLD_DRINK, unlockSodaGlasses, drink,
              {.afterStep = sodaDrinkToturial}},
     .holder = {"GlassHolder_Soda", GlassHolderManager},
     .time = Economy::TIMER_OF_SODA_MACHINE, .refillsItself = true, .cooksInstantly = false, .fixedBatch = 1,
     .pop = smallPop, .pacing = Pacing::Looped,
     .sounds = {.start = Sound::pouringSound, .end = Sound::fryingCompleteSound}},
};
// clang-format on

static_assert(isIndexedByKind(machines, Juicer_Soda));

} // namespace

// Machine::traits() comes here at each use instead of keeping a copy. That costs one array access,
// and the reference stays valid for the whole run, even across the waits in a batch.
const MachineTraits& traitsOf(MachineKind kind) {
    // The kind is the row number and is not checked: Fryer has the value 5 and gets the sixth row.
    // A row moved out of its place would give one machine the dish, holder and timing of another.
    return machines[static_cast<int>(kind)];
}

} // namespace saltmarrow
