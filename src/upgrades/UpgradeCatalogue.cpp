/*
 * Holds what the kitchens sell as constant rows, an array for each counter, and finds them by
 * counter or by world. Small helpers build the effects, gates and trials of the rows, and the
 * shelves tie each array to its world and table number. A row holds no progress: storeStage writes
 * a purchase to the store under the row's prefix, and the stage is read back from there. Changing
 * a prefix therefore cuts an item off from the purchases already stored.
 */
#include "upgrades/UpgradeCatalogue.h"

#include "core/data/ItemsEconomy.h"
#include "engine/store/Store.h"
#include "stations/stoves/Food.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using Stored = ItemsEconomy;
using enum UpgradeEffect::Kind;

// laterStep is left out and so copies firstStep: each purchase is meant to take off the same
// number of seconds, down to the floor that UpgradeItems keeps.
UpgradeEffect faster(StoredValue time, int seconds = 1) {
    return {Faster, time, seconds};
}

// Both times come from the same stove, so a row cannot pair one food's cooking time with another's
// burning time. Because burningTime is set, each purchase also lengthens it by 3 seconds: the step
// of 1 and the 2 that UpgradeItems adds.
UpgradeEffect fasterStove(Food food) {
    const auto& stove = kindOf(food).stove;
    return {.kind = Faster, .value = stove.cookingTime, .firstStep = 1, .burningTime = stove.burningTime};
}

// The first purchase adds the first figure and each later one the second. With 2 and 4, a price of
// 10 becomes 12 and then 16.
UpgradeEffect dearer(StoredValue price, int first, int later) {
    return {Dearer, price, first, later};
}

UpgradeEffect dearer(StoredValue price, int coins) {
    return dearer(price, coins, coins);
}

/// The price of a machine's product has stages of its own, kept under the machine's prefix.
std::string coinsOf(Key machinePrefix) {
    // The result is itself a prefix, to which storeStage adds the stage. A machine's speed and the
    // price of its product are so bought apart, each with its own stage.
    return keyOf(coinsUpgraded, machinePrefix);
}

constexpr UpgradeGate always{1};
constexpr UpgradeGate from(int level) {
    return {level};
}
// The item opens one level later than the message names: after(2) opens with level 3 and shows 2.
constexpr UpgradeGate after(int level) {
    return {level + 1, level};
}

// The price stays at its default, Free. The gift holds on that one level, and only while nothing
// of the item has been bought.
constexpr UpgradeTrial freeAt(int level) {
    return {level};
}
// The player pays whatever they have above coinsLeft. With allBut(8, 100), a player on level 100
// with 50 coins is asked for 42, and one with 5 coins for 0.
constexpr UpgradeTrial allBut(int coinsLeft, int level) {
    return {level, UpgradeTrial::Price::AllButSome, coinsLeft};
}

// These two are shared by several counters, so each such purchase pays off on all of them.
const UpgradeEffect dearerToppings = dearer(Stored::PRICE_OF_VEGITABLE_TOMATO_SALAD, 1);
// The shared effects have to stand above the arrays, because the rows copy them and the objects of
// a source file are initialised from top to bottom.
const UpgradeEffect fasterJugs = faster(Stored::TIMER_OF_JUICER);

// clang-format off
const UpgradeKind diner[] = {
    {.name = "SteakStoveUpgrade", .prefix = unlockPattyStoves, .gate = always, .prices = {300, 300, 500},
     .effect = fasterStove(Food::Patty), .trial = freeAt(4), .saysFree = true},
    {.name = "PlatesUpgrade", .prefix = unlockPlates, .gate = always, .prices = {550, 550, 600},
     .trial = freeAt(4), .saysFree = true},
    {"SteakUpgrade", meatPattyUpgraded, always, {300, 800}, dearer(Stored::PRICE_OF_PATTY, 2)},
    {"TomatoUpgrade", unlockTomato, after(2), {500, 800}, dearerToppings},
    {"Fries_L_Upgrade", unlockLettuce, after(3), {400, 700}, dearer(Stored::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 1)},
    {"FishStoveUpgrade", unlockFishStoves, always, {800, 800}, fasterStove(Food::Fish), freeAt(5)},
    {"FishPlatesUpgrade", unlockFishPlates, always, {250, 550}, {}, freeAt(6)},
    {"FishUpgrade", meatFishUpgraded, always, {300, 800}, dearer(Stored::PRICE_OF_FISH, 2)},
    {"Sauce_R_Upgrade", unlockSauce, after(6), {600, 1000}, dearer(Stored::PRICE_OF_SAUCE, 1)},
    {"KitchupUpgrade", unlockKitchup, after(4), {500, 900}, dearer(Stored::PRICE_OF_KITCHUP, 1)},
    {"JuicerMachineUpgrade", unlockJuiceGlasses, always, {350, 1100}, fasterJugs, freeAt(8)},
    {"GlassCoinsUpgrade", coinsOf(unlockJuiceGlasses), always, {600, 900}, dearer(Stored::PRICE_OF_COLD_DRINK, 2)},
    {"CakeMakerUpgrade", upgradeCakeMaker, always, {300, 1100}, faster(Stored::TIMER_OF_CAKE_MAKING), freeAt(7)},
    {"CakeCoinsUpgrade", coinsOf(upgradeCakeMaker), always, {600, 900}, dearer(Stored::PRICE_OF_CAKE, 2)},
    {"CupCakeUpgrade", cupCakeUpgraded, always, {500, 800, 950}, {MoreCupCakes}},
};

// CakePlatesUpgrade is pointed out on level 4 but costs its usual 1500, so its trial is written
// out in full. The four rows with dearerToppings raise one shared price: a purchase in each of
// them adds 4 coins to it in all.
const UpgradeKind cafe[] = {
    {"CakeStoveUpgrade", unlockCakeStoves, always, {2000, 2800}, fasterStove(Food::Cakes), freeAt(100)},
    {"CakePlatesUpgrade", unlockCakePlates, always, {1500, 2000}, {}, {4, UpgradeTrial::Price::Usual}},
    {"CheeseUpgrade", unlockCheese, after(2), {500, 800}, dearerToppings},
    {"StrawbrryStoreUpgrade", unlockStrawbrryAdOn, after(2), {500, 800}, dearerToppings},
    {"PurpleBerryStoreUpgrade", unlockPurpleBerryAdOn, after(2), {500, 800}, dearerToppings},
    {"ChocolateStoreUpgrade", unlockChocolateAdOn, after(2), {500, 800}, dearerToppings},
    {"CoffeeBreakfastMachineUpgrade", unlockJuiceGlasses, always, {350, 1100}, fasterJugs, freeAt(8)},
    {"WafleMachineUpgrade", unlockWafleGlasses, always, {1750, 2500}, faster(Stored::TIMER_OF_WAFLE), freeAt(8)},
};

// No gate here opens before level 21, and the rows with after() follow one by one, from level 23
// for after(22) to level 27 for after(26). No row has a trial, so each first purchase costs the
// first price in its list.
const UpgradeKind grill[] = {
    {"ShashlikStoveUpgrade", unlockShashlikStoves, from(21), {400, 750}, fasterStove(Food::Shashlik)},
    {"PlatesScene2Upgrade", unlockScene2Plates, from(21), {300, 550}},
    {"ShashlikUpgrade", meatShashlikUpgraded, from(21), {350, 750}, dearer(Stored::PRICE_OF_SHASHLIK, 2)},
    {"Onion_Mix_Salad_Upgrade", unlockOnionSalad, after(22), {400, 700}, dearer(Stored::PRICE_OF_ONION_MIX_SALAD, 1)},
    {"BBQSauceUpgrade", unlockBBQSauce, after(24), {600, 1000}, dearer(Stored::PRICE_OF_BBQ_SAUCE, 1)},
    {"Chinies_Rice_StoveUpgrade", unlock_Chinies_Rice_Stoves, from(21), {400, 900}, fasterStove(Food::ChiniesRice)},
    {"PlateRiceScene2Upgrade", unlockScene2PlateRice, from(21), {300, 650}},
    {"Chinies_Rice_Upgrade", chiniesRiceUpgraded, from(21), {350, 750}, dearer(Stored::PRICE_OF_CHINIES_RICE, 2)},
    {"Chinies_Rice_Sauce_Upgrade", unlockChiniesRiceSauce, after(23), {500, 900},
     dearer(Stored::PRICE_OF_CHINIES_RICE_SAUCE, 1)},
    {"Chinies_Rice_Salad_Upgrade", unlockChinies_Rice_Salad, after(26), {500, 800},
     dearer(Stored::PRICE_OF_CHINIES_RICE_SALAD, 1)},
    {"SodaMachineUpgrade", unlockSodaGlasses, from(21), {400, 1000}, faster(Stored::TIMER_OF_SODA_MACHINE)},
    {"SodaGlassCoinsUpgrade", coinsOf(unlockSodaGlasses), from(21), {600, 900},
     dearer(Stored::PRICE_OF_SODA_COLD_DRINK, 2)},
    {"PieMakerUpgrade", upgradePieMaker, from(21), {400, 1100}, faster(Stored::TIMER_OF_PIE_MAKING)},
    {"PieCoinsUpgrade", coinsOf(upgradePieMaker), from(21), {600, 900}, dearer(Stored::PRICE_OF_PIE, 2)},
};

// The number of prices sets the number of stages. EggStoveUpgrade has three and is finished at
// stage 4; the plate rows have one and are finished at stage 2. Their empty braces mean no effect,
// and are needed to reach the trial that follows.
const UpgradeKind breakfast[] = {
    {"EggStoveUpgrade", unlockEggStoves, always, {2000, 2800, 3200}, fasterStove(Food::Egg), freeAt(100)},
    {"EggPlatesUpgrade", unlockEggPlates, always, {1800}, {}, freeAt(4)},
    {"EggBreadStoreUpgrade", unlockBread, after(2), {500, 800}, dearerToppings},
    {"EggCheeseStoreUpgrade", unlockButter, after(2), {500, 800}, dearerToppings},
    {"PancakeStoveUpgrade", unlockPanCakeStoves, always, {2000, 2800}, fasterStove(Food::PanCake), freeAt(100)},
    {"PancakePlatesUpgrade", unlockPanCakePlates, always, {1800}, {}, freeAt(4)},
    {"PancakePanStoreUpgrade", panCakeBreakfastUpgraded, after(2), {500, 800}, dearerToppings},
    {"PancakeAdOnUpdate", unlockPanCakeADon, after(2), {500, 800}, dearerToppings},
    {"JuicerPancakeMachineUpgrade", unlockDrinkGlasses, always, {2100, 3000}, fasterJugs, freeAt(8)},
    {"CoffeeBreakfastUpdate", unlockCoffeeBreakFastGlasses, always, {2100, 3000}, fasterJugs, freeAt(8)},
    {"EggChickenStoreUpgrade", unlockChicken, after(2), {500, 800}, dearerToppings},
};

// Where dearer gets two figures, their order counts. DosaSaladUpgrade adds 2 coins and then 4,
// DosaSauceUpgrade 4 and then 2: both end 6 coins up, but the first purchase pays off differently.
// Rows that stop after the prices have neither effect nor trial.
const UpgradeKind streetStall[] = {
    {"DosaStoveUpgrade", unlockDosaStoves, always, {2000, 3000}, fasterStove(Food::Dosa)},
    {"DosaPlatesUpgrade", unlockDosaPlates, always, {2500, 4000}},
    {"DosaUpgrade", dosaUpgraded, always, {2500, 4000}, dearer(Stored::PRICE_OF_DOSA, 2)},
    {"DosaSaladUpgrade", upgradeDosaSalad, always, {1700, 2500}, dearer(Stored::PRICE_OF_DOSA_SALAD, 2, 4)},
    {"DosaSauceUpgrade", unlockDosaSauce, always, {1500, 2000}, dearer(Stored::PRICE_OF_DOSA_SAUCE, 4, 2)},
    {"PooriSauceUpgrade", upgradePooriSauce, always, {1700, 2500}, dearer(Stored::PRICE_OF_POORI_SAUCE, 4, 2)},
    {"PooriStoveUpgrade", unlockPooriStove, always, {2500, 4000}, fasterStove(Food::Poori)},
    {"BhajiStoveUpgrade", unlockBhajiStoves, always, {2000, 3000}, fasterStove(Food::Bhaji)},
    {"PooriPlatesUpgrade", unlockPooriPlate, always, {3000, 5000}},
    {"PooriUpgrade", pooriUpgraded, always, {2000, 3000}, dearer(Stored::PRICE_OF_POORI, 4)},
    {"BhajiUpgrade", bhajiUpgraded, always, {2000, 3000}, dearer(Stored::PRICE_OF_BHAJI, 2, 4)},
    {"PooriSaladUpgrade", upgradePooriSald, always, {2000, 5000}, dearer(Stored::PRICE_OF_POORI_SALAD, 2, 4)},
    {"Lassi_Chatti_Upgrade", unlockLassiGlasses, always, {2500, 4000}, faster(Stored::TIMER_OF_CHATTI_LASSI)},
    {"LassiGlassCoinsUpgrade", coinsOf(unlockLassiGlasses), always, {3000, 5800},
     dearer(Stored::PRICE_OF_LASSI_GLASS, 4)},
    {"GolGappy_MakerUpgrade", upgradeGolGappyMaker, always, {2500, 4000}, faster(Stored::TIMER_OF_GOL_GAPPY_MAKING)},
    {"GolGappyCoinsUpgrade", coinsOf(upgradeGolGappyMaker), always, {3000, 5800},
     dearer(Stored::PRICE_OF_GOL_GAPPY, 4)},
    {"OnionPlatesUpgrade", unlockOnionPlate, always, {2000, 3000}},
};

// LemonDrinksMachineUpgrade and SoupBreakfastUpdate both carry fasterJugs, so a purchase of each
// shortens the same stored time twice, unless it reaches the floor.
const UpgradeKind seafood[] = {
    {"LobsterStoveUpgrade", unlockGhingaStoves, always, {4000, 6400}, fasterStove(Food::Ghinga), freeAt(100)},
    {"LobsterPlatesUpgrade", unlockGhinghaPlates, always, {3400, 4300}, {}, freeAt(4)},
    {"LobsterStoreUpgrade", lobsterUpgraded, after(2), {1500, 2400}, dearerToppings},
    {"FishesStoveUpgrade", unlockFishChineseStoves, always, {1000, 1800}, fasterStove(Food::FishChinese), freeAt(100)},
    {"FishChinesePlatesUpgrade", unlockFishChinesePlates, always, {3400, 4300}, {}, freeAt(4)},
    {"FishStoreUpgrade", unlockFishChineseStoves, after(2), {5500, 8200}, dearerToppings},
    {"LemonDrinksMachineUpgrade", unlockLemonJuiceGlasses, always, {4300, 7000}, fasterJugs, freeAt(8)},
    {"SoupBreakfastUpdate", unlockSoupGlasses, always, {4300, 7000}, fasterJugs, freeAt(8)},
    {"FishSaladStoreUpgrade", unlockFishSaladADon, after(2), {1500, 2400}, dearerToppings},
};

// No gate opens before level 81, and some open later. TandoorUpgrade and NanCoinsUpgrade, the
// speed of a machine and the price of its product, open together at 84 but are bought separately.
const UpgradeKind sweetShop[] = {
    {"JalaibiStoveUpgrade", unlockJalaibiStove, from(81), {4800, 10000}, fasterStove(Food::Jalaibi)},
    {"SheeraPlatesUpgrade", unlockSheeraPlate, from(81), {3000, 9500}},
    {"JalaibiPlatesUpgrade", unlockJalaibiPlates, from(81), {4300, 11000}},
    {"JalaibiUpgrade", jalaibiUpgraded, from(81), {3300, 11500}, dearer(Stored::PRICE_OF_JALAIBI, 2)},
    {"KheerUpgrade", upgradeKheer, from(86), {3000, 9500}, dearer(Stored::PRICE_OF_KHEER, 2, 4)},
    {"GulabJamanUpgrade", unlockGulabJaman, from(90), {3300, 10000}, dearer(Stored::PRICE_OF_GULAB_JAMAN, 4, 2)},
    {"PrathaStoveUpgrade", unlockPrathaStove, from(81), {5200, 11900}, fasterStove(Food::Pratha)},
    {"KababStoveUpgrade", unlockKababStoves, from(81), {4900, 12500}, fasterStove(Food::Kabab)},
    {"PrathaPlatesUpgrade", unlockPrathaPlate, from(81), {5500, 11500}},
    {"PrathaUpgrade", prathaUpgraded, from(81), {4000, 11500}, dearer(Stored::PRICE_OF_PRATHA, 4)},
    {"KababUpgrade", kababUpgraded, from(81), {3300, 11000}, dearer(Stored::PRICE_OF_KABAB, 2, 4)},
    {"PrathaSauceUpgrade", upgradePrathaSauce, from(87), {3600, 9000}, dearer(Stored::PRICE_OF_PRATHA_SAUCE, 4, 2)},
    {"JuiceSugerCaneMachineUpgrade", unlockJuice_Suger_Cane_Glasses, from(81), {5000, 13500},
     faster(Stored::TIMER_OF_JUICE_SUGER_CANE_MACHINE)},
    {"SugerCaneJuiceCoinsUpgrade", coinsOf(unlockJuice_Suger_Cane_Glasses), from(81), {3600, 10500},
     dearer(Stored::PRICE_OF_JUICE_SUGER_CANE, 4)},
    {"TandoorUpgrade", upgradeTandoor, from(84), {4800, 14500}, faster(Stored::TIMER_OF_TANDOOR)},
    {"NanCoinsUpgrade", coinsOf(upgradeTandoor), from(84), {4000, 12000}, dearer(Stored::PRICE_OF_NAN, 4)},
    {"PrathaSaladUpgrade", upgradePrathaSald, from(92), {3200, 10800}, dearer(Stored::PRICE_OF_PRATHA_SALAD, 2, 4)},
};

// Rows that set a field beyond the trial name their fields, which have to keep the order of the
// struct. HummusMakerUpgrade starts its tally from 1, so it reads 2 after the first purchase and 3
// after the second; HummusCoinsUpgrade starts from 0 and reads 1 and 2.
const UpgradeKind shawarma[] = {
    {"ShawarmaBreadStoveUpgrade", unlockShawarmaStove, always, {4300, 13700}, fasterStove(Food::ShawarmaBread),
     freeAt(100)},
    {"ShawarmaMeatStoveUpgrade", unlockShawarmaMeatStove, always, {3800, 12200}, fasterStove(Food::ShawarmaMeat),
     allBut(8, 100)},
    {"ShawarmaPlatesUpgrade", unlockShawarmaPlates, always, {3500, 13500}, {}, allBut(10, 4)},
    {.name = "shawarmaBreadUpgrade", .prefix = shawarmaBreadUpgraded, .gate = always, .prices = {3300, 9900},
     .effect = dearer(Stored::PRICE_OF_SHAWARMA_BREAD, 2), .companionPrefix = ShawarmaMeatwithbreadUpgraded},
    {"shawarmaMeatUpgrade", ShawarmaMeatUpgraded, always, {3500, 14550}, dearer(Stored::PRICE_OF_SHAWARMA_MEAT, 2)},
    {"ShawarmaSouceUpgrade", upgradeShawarmaSauce, {123, 124}, {2700, 13550},
     dearer(Stored::PRICE_OF_SHAWARMA_SAUCE, 2, 4)},
    {"mandiRiceStoveUpgrade", unlockRiceCookerStove, always, {2300, 13500}, fasterStove(Food::MandiRice), allBut(7, 5)},
    {"mandiMeatStoveUpgrade", unlockMandiMeatStoves, always, {4300, 13700}, fasterStove(Food::MandiMeat),
     allBut(8, 100)},
    {"MandiPlatesUpgrade", unlockMandiPlate, always, {3900, 14500}, {}, freeAt(4)},
    {"MandiRiceUpgrade", mandiRiceUpgraded, always, {3100, 14500}, dearer(Stored::PRICE_OF_MANDI_RICE, 2)},
    {"MandiMeatUpgrade", mandiMeatUpgraded, always, {3300, 12500}, dearer(Stored::PRICE_OF_MANDI_MEAT, 2)},
    {"MandiSouceUpgrade", upgradeMandiSauce, after(100), {2900, 12250}, dearer(Stored::PRICE_OF_MANDI_SAUCE, 1)},
    {"TurkishTeaUpgrade", unlockCoffee_Cups, always, {6500, 17500}, faster(Stored::TIMER_OF_COFFEE_MACHINE),
     allBut(7, 8)},
    {.name = "HummusMakerUpgrade", .prefix = upgradeHummusMaking, .gate = always, .prices = {4300, 14000},
     .effect = faster(Stored::TIMER_OF_HUMMUS), .trial = freeAt(7), .tally = upgradeHummusMakingCount, .tallyStart = 1},
    {.name = "HummusCoinsUpgrade", .prefix = coinsOf(upgradeHummusMaking), .gate = always, .prices = {3000, 15000},
     .effect = dearer(Stored::PRICE_OF_HUMMUS, 2), .tally = "hummasUpdateCounter"},
    {.name = "ShawarmaFriesUpgrade", .prefix = unlockShawarmaFries, .gate = {124, 125}, .prices = {2400, 11500},
     .effect = dearer(Stored::PRICE_OF_SHAWARMA_FRIES, 2, 4), .companionPrefix = unlockShawarmaPlate},
    {"MandiSaladUpgrade", upgradeMandiSalad, after(100), {2800, 12250}, dearer(Stored::PRICE_OF_MANDI_SALAD, 1)},
};

// It is on no shelf, so upgradesOf does not lead to it and UpgradeItemsManager makes no item for
// it. Its step is 2 seconds: a time of 6 falls to 4, but a time of 3 only to the floor of 2.
const UpgradeKind iceCreamMachine{
    "IceCreamMachineUpgrade", unlockIceCreamGlasses, always, {400, 800, 1030}, faster(Stored::TIMER_OF_ICE_CREAM, 2)};
// clang-format on

struct Shelf {
    int world;
    // Not unique: 0 stands for both diner and cafe, and 1 for both breakfast and seafood, so a
    // table number alone does not tell the counter.
    int tableNumber;
    std::span<const UpgradeKind> upgrades;
};

/// In the order of Counter.
constexpr Shelf shelves[counterCount] = {{1, 0, diner},       {2, 0, cafe},    {2, 2, grill},     {3, 1, breakfast},
                                         {3, 3, streetStall}, {4, 1, seafood}, {4, 4, sweetShop}, {4, 5, shawarma}};

} // namespace

// The stage is the one being bought, from 1 up to the number of prices. The tally is set from the
// stage and not added to, so storing a stage twice leaves the same count.
void UpgradeKind::storeStage(int stage) const {
    store().setInt(keyOf(prefix, stage), 1);
    if (companionPrefix) store().setInt(keyOf(companionPrefix, stage), 1);
    if (tally) store().setInt(tally, tallyStart + stage);
}

// The counter is used as an index without a check, so the shelves have to follow the order of the
// enum. A shelf out of place would give one counter the rows of another.
std::span<const UpgradeKind> upgradesOf(Counter counter) {
    return shelves[static_cast<int>(counter)].upgrades;
}

const UpgradeKind& iceCreamMachineUpgrade() {
    return iceCreamMachine;
}

// World 4, for example, gives seafood, sweetShop and shawarma, in that order. A world that no
// shelf names gives an empty list.
std::vector<Counter> countersOfWorld(int world) {
    std::vector<Counter> counters;
    for (int counter = 0; counter < counterCount; ++counter)
        if (shelves[counter].world == world) counters.push_back(static_cast<Counter>(counter));
    return counters;
}

int tableNumberOf(Counter counter) {
    return shelves[static_cast<int>(counter)].tableNumber;
}

} // namespace saltmarrow
