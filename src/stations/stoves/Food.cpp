/*
 * Describes each raw food together with the stove that cooks it, in one constant table.
 * CookingItem looks up its row through kindOf for its ingredient, its price and its upgrade
 * prefix, while foodKinds gives out the whole list for code that goes through all foods. Prices
 * are kept as stored values and read with get() when a copy is made, so the table holds where to
 * look and not the amount. The row order is part of the contract, because kindOf uses the enum
 * value as an index.
 */
#include "stations/stoves/Food.h"

#include "core/data/GameConstants.h"
#include "core/data/PricesAndTimes.h"

#include <algorithm>

namespace saltmarrow {
namespace {

namespace Keys = GameConstants;
using Stored = PricesAndTimes;
using Sounds = SoundManager;
using enum CookingLook;

// Each pair is shared by several stoves, so a change reaches them all, and the names are only a
// rough guide. grillPop serves the patty, egg, Ghinga, cake, pancake and FishChinese stoves;
// panPop serves Fish and ChiniesRice; skewerPop also serves both mandi stoves and Pratha; potPop
// serves the dosa, poori, bhaji, jalaibi and shawarma stoves. In the rows below, framesTime goes
// with the look called Frames and is set for those four foods alone. Fields that a row leaves out
// take their defaults from the struct, as with the wobble, which only the first seven rows turn
// on.
constexpr GaugePop grillPop{2.7F, 2.5F}, panPop{1.5F, 1.3F}, skewerPop{1.7F, 1.5F}, potPop{2.5F, 2};

// clang-format off
constexpr FoodKind kinds[] = {
    {.food = Food::Fish, .name = "Fish", .ingredient = "fish/fish",
     .price = Stored::PRICE_OF_FISH, .upgradePrefix = Keys::meatFishUpgraded,
     .stove = {.name = "FishStove", .unlockPrefix = Keys::unlockFishStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_FISH_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_FISH_STOVE,
               .placingSound = Sounds::fryingSound, .placingVolume = 0.7F, .pop = panPop, .look = TimedFade,
               .tutorialId = "B1", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::Patty, .name = "Patty", .ingredient = "burger/patty",
     .price = Stored::PRICE_OF_PATTY, .upgradePrefix = Keys::meatPattyUpgraded,
     .stove = {.name = "PattyStove", .unlockPrefix = Keys::unlockPattyStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_PATTY_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_PATTY_STOVE,
               .placingSound = Sounds::grillingSound, .pop = grillPop, .look = SlowFade,
               .tutorialId = "A1", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::Egg, .name = "Egg", .ingredient = "egg/egg",
     .price = Stored::PRICE_OF_PATTY, .upgradePrefix = Keys::eggBreakfastUpgraded,
     .stove = {.name = "EggStove", .unlockPrefix = Keys::unlockEggStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_EGG_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_EGG_STOVE,
               .placingSound = Sounds::grillingSound, .pop = grillPop, .look = SlowFade,
               .tutorialId = "EggCooked", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::Ghinga, .name = "Ghinga", .ingredient = "lobster/lobster",
     .price = Stored::PRICE_OF_PATTY, .surcharge = 20, .upgradePrefix = Keys::ghinghaUpgraded,
     .stove = {.name = "GhinghaStove", .unlockPrefix = Keys::unlockGhingaStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_GHINGA_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_GHINGA_STOVE,
               .placingSound = Sounds::boilingLobsterSound, .pop = grillPop, .look = SlowFade,
               .tutorialId = "LobsterStove", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::Cakes, .name = "Cakes", .ingredient = "cake/cake",
     .price = Stored::PRICE_OF_PATTY, .upgradePrefix = Keys::meatCakeUpgraded,
     .stove = {.name = "CakeStove", .unlockPrefix = Keys::unlockCakeStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_CAKE_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_CAKE_STOVE,
               .placingSound = Sounds::microWaveMachineSound, .pop = grillPop, .look = SlowFade,
               .tutorialId = "Oven", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::PanCake, .name = "PanCake", .ingredient = "pancake/pancake",
     .price = Stored::PRICE_OF_PATTY, .upgradePrefix = Keys::panCakeBreakfastUpgraded,
     .stove = {.name = "PanCakeStove", .unlockPrefix = Keys::unlockPanCakeStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_PANCAKE_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_PANCAKE_STOVE,
               .placingSound = Sounds::grillingSound, .pop = grillPop, .look = SlowFade,
               .tutorialId = "PanCakeStove", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::FishChinese, .name = "FishChinese", .ingredient = "fish/fish",
     .price = Stored::PRICE_OF_FISHPATTY, .upgradePrefix = Keys::fishBreakfastUpgraded,
     .stove = {.name = "FishChineseStove", .unlockPrefix = Keys::unlockFishChineseStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_FISH_CHINESE_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_FISH_CHINESE_STOVE,
               .placingSound = Sounds::fishgrillingSound, .pop = grillPop, .look = SlowFade,
               .tutorialId = "FishStove", .tutorialLevel = 1, .wobblesWhenCooked = true}},
    {.food = Food::Shashlik, .name = "Shashlik", .ingredient = "shashlik/shashlik",
     .price = Stored::PRICE_OF_SHASHLIK, .upgradePrefix = Keys::meatShashlikUpgraded,
     .stove = {.name = "ShashlikStove", .unlockPrefix = Keys::unlockShashlikStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_SHASHLIK_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_SHASHLIK_STOVE,
               .placingSound = Sounds::grillingSound, .pop = skewerPop, .look = TimedFade,
               .tutorialId = "A1_0", .tutorialLevel = 21}},
    {.food = Food::ChiniesRice, .name = "ChiniesRice", .ingredient = "rice/rice",
     .price = Stored::PRICE_OF_CHINIES_RICE, .upgradePrefix = Keys::chiniesRiceUpgraded,
     .stove = {.name = "Chinies_Rice_Stove", .unlockPrefix = Keys::unlock_Chinies_Rice_Stoves,
               .cookingTime = Stored::TIMER_OF_COOKING_CHINIES_RICE_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_CHINIES_RICE_STOVE,
               .placingSound = Sounds::fryingSound, .pop = panPop, .look = TimedFade,
               .tutorialId = "B1_0", .tutorialLevel = 21}},
    {.food = Food::Dosa, .name = "Dosa", .ingredient = "dosa/dosa",
     .price = Stored::PRICE_OF_DOSA, .upgradePrefix = Keys::dosaUpgraded,
     .stove = {.name = "DosaStove", .unlockPrefix = Keys::unlockDosaStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_DOSA_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_DOSA_STOVE,
               .placingSound = Sounds::dosaMakingSound, .pop = potPop, .look = Spread,
               .tutorialId = "A1_1"}},
    {.food = Food::Poori, .name = "Poori", .ingredient = "poori/poori",
     .price = Stored::PRICE_OF_POORI, .upgradePrefix = Keys::pooriUpgraded,
     .stove = {.name = "PooriStove", .unlockPrefix = Keys::unlockPooriStove,
               .cookingTime = Stored::TIMER_OF_COOKING_POORI_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_POORI_STOVE,
               .placingSound = Sounds::fryingSound, .pop = potPop, .look = Frames,
               .framesTime = 2, .tutorialId = "B1_1"}},
    {.food = Food::Bhaji, .name = "Bhaji", .ingredient = "poori/bhaji",
     .price = Stored::PRICE_OF_BHAJI, .upgradePrefix = Keys::bhajiUpgraded,
     .stove = {.name = "BhajiStove", .unlockPrefix = Keys::unlockBhajiStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_BHAJI_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_BHAJI_STOVE,
               .placingSound = Sounds::boilingSound, .pop = potPop, .look = TimedFade,
               .tutorialId = "B1_1"}},
    {.food = Food::Kabab, .name = "Kabab", .ingredient = "pratha/kabab",
     .price = Stored::PRICE_OF_KABAB, .upgradePrefix = Keys::kababUpgraded,
     .stove = {.name = "KababStove", .unlockPrefix = Keys::unlockKababStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_KABAB_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_KABAB_STOVE,
               .placingSound = Sounds::grillingSound, .pop = skewerPop, .look = TimedFade,
               .tutorialId = "B1_2", .tutorialLevel = 21}},
    {.food = Food::MandiRice, .name = "MandiRice", .ingredient = "mandi/rice",
     .price = Stored::PRICE_OF_MANDI_RICE, .upgradePrefix = Keys::mandiRiceUpgraded,
     .stove = {.name = "RiceCookerStove", .unlockPrefix = Keys::unlockRiceCookerStove,
               .cookingTime = Stored::TIMER_OF_COOKING_RICE_STOVE,
               .burningTime = Stored::TIMER_OF_BURNIG_RICE_STOVE,
               .placingSound = Sounds::grillingSound, .pop = skewerPop, .look = TimedFade,
               .tutorialId = "B1_3", .tutorialLevel = 21}},
    {.food = Food::MandiMeat, .name = "MandiMeat", .ingredient = "mandi/meat",
     .price = Stored::PRICE_OF_MANDI_MEAT, .upgradePrefix = Keys::mandiMeatUpgraded,
     .stove = {.name = "MandiMeatStove", .unlockPrefix = Keys::unlockMandiMeatStoves,
               .cookingTime = Stored::TIMER_OF_COOKING_MANDI_MEAT_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_MANDI_MEAT_STOVE,
               .placingSound = Sounds::grillingSound, .pop = skewerPop, .look = TimedFade,
               .tutorialId = "B1_3", .tutorialLevel = 21}},
    {.food = Food::Jalaibi, .name = "Jalaibi", .ingredient = "jalaibi/jalaibi",
     .price = Stored::PRICE_OF_JALAIBI, .upgradePrefix = Keys::jalaibiUpgraded,
     .stove = {.name = "JalaibiStove", .unlockPrefix = Keys::unlockJalaibiStove,
               .cookingTime = Stored::TIMER_OF_COOKING_JALAIBI_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_JALAIBI_STOVE,
               .placingSound = Sounds::fryingSound, .pop = potPop, .look = Frames,
               .framesTime = 0.5F, .tutorialId = "A1_2"}},
    {.food = Food::Pratha, .name = "Pratha", .ingredient = "pratha/pratha",
     .price = Stored::PRICE_OF_PRATHA, .upgradePrefix = Keys::prathaUpgraded,
     .stove = {.name = "PrathaStove", .unlockPrefix = Keys::unlockPrathaStove,
               .cookingTime = Stored::TIMER_OF_COOKING_PRATHA_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_PRATHA_STOVE,
               .placingSound = Sounds::grillingSound, .pop = skewerPop, .look = TimedFade,
               .tutorialId = "B1_2", .tutorialLevel = 21}},
    {.food = Food::ShawarmaBread, .name = "ShawarmaBread", .ingredient = "shawarma/bread",
     .price = Stored::PRICE_OF_SHAWARMA_BREAD, .upgradePrefix = Keys::shawarmaBreadUpgraded,
     .stove = {.name = "ShawarmaStove", .unlockPrefix = Keys::unlockShawarmaStove,
               .cookingTime = Stored::TIMER_OF_COOKING_SHAWARMA_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_SHAWARMA_STOVE,
               .placingSound = Sounds::fryingSound, .pop = potPop, .look = Frames,
               .framesTime = 0.5F, .tutorialId = "A1_3"}},
    {.food = Food::ShawarmaMeat, .name = "ShawarmaMeat", .ingredient = "shawarma/meat",
     .price = Stored::PRICE_OF_SHAWARMA_MEAT, .upgradePrefix = Keys::ShawarmaMeatUpgraded,
     .stove = {.name = "ShawarmaMachineStove", .unlockPrefix = Keys::unlockShawarmaMeatStove,
               .cookingTime = Stored::TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE,
               .burningTime = Stored::TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE,
               .placingSound = Sounds::fryingSound, .pop = potPop, .look = Frames,
               .framesTime = 0.5F, .tutorialId = "A1_3"}},
};
// clang-format on

static_assert(std::ranges::is_sorted(kinds, {}, &FoodKind::food) &&
              std::size(kinds) == static_cast<std::size_t>(Food::ShawarmaMeat) + 1);

} // namespace

// Gives a view of the table and not a copy; it stays valid for the whole run, and its elements
// can't be changed. Rows come in the order of the enum, one for each of the 19 foods. Tell them
// apart by their food and not by their texts: Fish and FishChinese both have the ingredient
// "fish/fish", and pairs such as Poori and Bhaji share a tutorial id.
std::span<const FoodKind> foodKinds() {
    // The array turns into a span that carries its own length, so a loop over it takes in a new
    // row without a change.
    return kinds;
}

// The row for one food, by reference to constant data, so it can be kept and costs nothing to ask
// for again. Rows may point at the same stored price: Patty, Egg, Ghinga, Cakes and PanCake all
// use PRICE_OF_PATTY, so a change to that value moves five foods at once. If it goes from 50 to
// 60, an egg goes to 60 too, and Ghinga, with its surcharge of 20, from 70 to 80.
const FoodKind& kindOf(Food food) {
    // The food is the row number, with no check at run time. ShawarmaMeat must equal the row count
    // less one, so with 19 rows it is 18 and picks the last. A new food needs its enumerator and
    // its row at the same place in both lists, and exactly one row. If it goes in after
    // ShawarmaMeat, the static_assert must name the new last food, or the build stops because the
    // count no longer fits.
    return kinds[static_cast<std::size_t>(food)];
}

} // namespace saltmarrow
