/*
 * Holds the fixed data of each add-on in one compile-time table, and hands out its rows by kind.
 * An AddOn keeps a reference to its row and takes its picture name, level key, price and route
 * from there, while AddOnManager sorts it into a list by the row's family. The family decides
 * which passes reach an add-on, whatever its picture: AdOn1_4 shows "shawarma/sauce" but is listed
 * under Sweets, so instant cooking skips it. Picture names are no unique key, since AdOn3_4 and
 * AdOn4_5 both use "shawarma/fries" but go to different plates.
 */
#include "serving/addons/AddOnRules.h"

#include "core/data/GameConstants.h"
#include "core/data/PricesAndTimes.h"
#include "stations/KindTable.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using enum AddOnFamily;
using enum AddOnKind;
using enum PlateKind;
using Prices = PricesAndTimes;

// Builds the route of an add-on that needs only the plate's main part. The cues are positional, so
// a row with only a later cue must pass an empty first one: AdOn2_4 gives {} and then {"B3_3",
// 127}, while AdOn1 gives {"A3", 5} and leaves `after` empty. The slot belongs to the plate and
// need not match the add-on's own name: AdOn4 goes into slot AdOn3 of FishPlate, and the three
// creams all name slot AdOn1 of CakePlate. PlateSlot is spelled out in the rows because a bare
// AdOn1 there means the add-on kind.
constexpr Route topping(PlateKind plates, PlateSlot slot, TutorialCue before = {}, TutorialCue after = {}) {
    return {.plates = plates, .slot = slot, .needs = Route::Needs::Main, .before = before, .after = after};
}

// Like topping(), but for an add-on that needs both parts: overBothParts(PooriPlate,
// PlateSlot::AdOn2) sets BothParts and leaves both cues empty. The need belongs to the row and not
// to the plate, so one plate can mix them: on ShawarmaPlate, AdOn1_4 needs both parts and AdOn3_4
// only the main one. There is no parameter for a later cue or for `catchesUp`, which is why
// AdOn4_4 writes its route out in full. Rows that do so must name the members in the order Route
// declares them, as designated initializers require.
constexpr Route overBothParts(PlateKind plates, PlateSlot slot, TutorialCue before = {}) {
    return {.plates = plates, .slot = slot, .needs = Route::Needs::BothParts, .before = before};
}

// clang-format off
constexpr AddOnRules allRules[] = {
    {.kind = AdOn1, .name = "AdOn1", .family = Vegitables, .nameOfItem = "burger/tomato",
     .levelPrefix = unlockTomato, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(PattyPlate, PlateSlot::AdOn1, {"A3", 5})},
    {.kind = AdOn2, .name = "AdOn2", .family = Vegitables, .nameOfItem = "burger/lettuce",
     .levelPrefix = unlockLettuce, .price = Prices::PRICE_OF_VEGITABLE_LETTUCE_SALAD,
     .route = topping(PattyPlate, PlateSlot::AdOn2)},
    {.kind = AdOn3, .name = "AdOn3", .family = Sauce, .nameOfItem = "burger/ketchup",
     .levelPrefix = unlockKitchup, .price = Prices::PRICE_OF_KITCHUP,
     .route = topping(PattyPlate, PlateSlot::AdOn3)},
    {.kind = AdOn4, .name = "AdOn4", .family = Sauce, .nameOfItem = "fish/salad",
     .levelPrefix = unlockSauce, .price = Prices::PRICE_OF_SAUCE,
     .route = topping(FishPlate, PlateSlot::AdOn3)},

    {.kind = CreamYellowAdOn, .name = "CreamYellowAdOn", .family = Vegitables, .nameOfItem = "cake/cream-yellow",
     .levelPrefix = unlockYellowCream, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(CakePlate, PlateSlot::AdOn1, {"A3", 5}, {"CAKE_0"})},
    {.kind = CreamRedAdOn, .name = "CreamRedAdOn", .family = Vegitables, .nameOfItem = "cake/cream-red",
     .levelPrefix = unlockRedCream, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(CakePlate, PlateSlot::AdOn1, {"A3", 5}, {"CAKE_0"})},
    {.kind = CreamPurpleAdOn, .name = "CreamPurpleAdOn", .family = Vegitables, .nameOfItem = "cake/cream-purple",
     .levelPrefix = unlockPurpleCream, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(CakePlate, PlateSlot::AdOn1, {"A3", 5}, {"CAKE_0"})},
    {.kind = StrawbrryAdOn, .name = "StrawbrryAdOn", .family = Vegitables, .nameOfItem = "cake/strawberry",
     .levelPrefix = unlockStrawbrryAdOn, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(CakePlate, PlateSlot::AdOn2, {"A3", 5})},
    {.kind = PurpleBerryAdOn, .name = "PurpleBerryAdOn", .family = Vegitables, .nameOfItem = "cake/blueberry",
     .levelPrefix = unlockPurpleBerryAdOn, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(CakePlate, PlateSlot::AdOn2, {"A3", 5})},
    {.kind = ChocolateAdOn, .name = "ChocolateAdOn", .family = Vegitables, .nameOfItem = "cake/chocolate",
     .levelPrefix = unlockChocolateAdOn, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(CakePlate, PlateSlot::AdOn2, {"A3", 5})},

    {.kind = AdOn1_1, .name = "AdOn1_1", .family = Vegitables, .nameOfItem = "shashlik/onion",
     .levelPrefix = unlockOnionSalad, .price = Prices::PRICE_OF_ONION_MIX_SALAD,
     .route = topping(ShashlikPlate, PlateSlot::AdOn1, {"A3_0", 25})},
    {.kind = AdOn2_1, .name = "AdOn2_1", .family = Sauce, .nameOfItem = "rice/sauce",
     .levelPrefix = unlockChiniesRiceSauce, .price = Prices::PRICE_OF_CHINIES_RICE_SAUCE,
     .route = topping(ChiniesRicePlate, PlateSlot::AdOn2, {"B3_0", 27})},
    {.kind = AdOn3_1, .name = "AdOn3_1", .family = Sauce, .nameOfItem = "shashlik/sauce",
     .levelPrefix = unlockBBQSauce, .price = Prices::PRICE_OF_BBQ_SAUCE,
     .route = topping(ShashlikPlate, PlateSlot::AdOn3)},
    {.kind = AdOn4_1, .name = "AdOn4_1", .family = Vegitables, .nameOfItem = "rice/salad",
     .levelPrefix = unlockChinies_Rice_Salad, .price = Prices::PRICE_OF_CHINIES_RICE_SALAD,
     .route = topping(ChiniesRicePlate, PlateSlot::AdOn3)},

    {.kind = BreadAdOn, .name = "BreadAdOn", .family = Vegitables, .nameOfItem = "egg/bread",
     .levelPrefix = unlockBread, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(EggPlate, PlateSlot::AdOn1, {"EggCookedPlate"})},
    {.kind = ButterAdOn, .name = "ButterAdOn", .family = Vegitables, .nameOfItem = "egg/butter",
     .levelPrefix = unlockButter, .price = Prices::PRICE_OF_VEGITABLE_LETTUCE_SALAD,
     .route = topping(EggPlate, PlateSlot::AdOn2, {"A3", 5})},
    {.kind = ChickenAdOn, .name = "ChickenAdOn", .family = Sauce, .nameOfItem = "egg/chicken",
     .levelPrefix = unlockChicken, .price = Prices::PRICE_OF_KITCHUP,
     .route = topping(EggPlate, PlateSlot::AdOn3)},
    {.kind = PanCakeAdOn, .name = "PanCakeAdOn", .family = Sauce, .nameOfItem = "pancake/topping",
     .levelPrefix = unlockPanCakeADon, .price = Prices::PRICE_OF_SAUCE,
     .route = topping(PanCakePlate, PlateSlot::AdOn4)},

    {.kind = AdOn1_2, .name = "AdOn1_2", .family = Vegitables, .nameOfItem = "dosa/salad",
     .levelPrefix = upgradeDosaSalad, .price = Prices::PRICE_OF_DOSA_SALAD,
     .route = topping(DosaPlate, PlateSlot::AdOn1, {"A3_1", 50})},
    {.kind = AdOn2_2, .name = "AdOn2_2", .family = Sauce, .nameOfItem = "poori/sauce",
     .levelPrefix = upgradePooriSauce, .price = Prices::PRICE_OF_CHINIES_RICE_SAUCE,
     .route = overBothParts(PooriPlate, PlateSlot::AdOn2)},
    {.kind = AdOn3_2, .name = "AdOn3_2", .family = Sauce, .nameOfItem = "dosa/sauce",
     .levelPrefix = unlockDosaSauce, .price = Prices::PRICE_OF_DOSA_SAUCE,
     .route = topping(DosaPlate, PlateSlot::AdOn3)},
    {.kind = AdOn4_2, .name = "AdOn4_2", .family = Vegitables, .nameOfItem = "poori/onion",
     .levelPrefix = upgradePooriSald, .price = Prices::PRICE_OF_POORI_SALAD,
     .route = {.plates = OnionPlate}},

    {.kind = GhingaSaladAdOn, .name = "GhingaSaladAdOn", .family = Vegitables, .nameOfItem = "lobster/salad",
     .levelPrefix = unlockGhingha, .price = Prices::PRICE_OF_VEGITABLE_LETTUCE_SALAD,
     .route = topping(GhinghaPlate, PlateSlot::AdOn2, {"A3", 5})},
    {.kind = GhinghaOrangesAdOn, .name = "GhinghaOrangesAdOn", .family = Vegitables, .nameOfItem = "lobster/oranges",
     .levelPrefix = unlockGhinghaOranges, .price = Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     .route = topping(GhinghaPlate, PlateSlot::AdOn1), .surcharge = 15},
    {.kind = FishSaladAdOn, .name = "FishSaladAdOn", .family = Sauce, .nameOfItem = "fish/salad",
     .levelPrefix = unlockFishSaladADon, .price = Prices::PRICE_OF_SAUCE,
     .route = topping(FishChinesePlate, PlateSlot::AdOn4)},
    {.kind = FishKatchupAdOn, .name = "FishKatchupAdOn", .family = Sauce, .nameOfItem = "fish/ketchup",
     .levelPrefix = unlockFishKatchup, .price = Prices::PRICE_OF_KITCHUP,
     .route = topping(FishChinesePlate, PlateSlot::AdOn3)},
    {.kind = FishMusterdAdOn, .name = "FishMusterdAdOn", .family = Sauce, .nameOfItem = "fish/mustard",
     .levelPrefix = unlockFishMusterd, .price = Prices::PRICE_OF_KITCHUP,
     .route = topping(FishChinesePlate, PlateSlot::AdOn5)},

    {.kind = AdOn1_3, .name = "AdOn1_3", .family = Sweets, .nameOfItem = "jalaibi/kheer",
     .levelPrefix = upgradeKheer, .price = Prices::PRICE_OF_KHEER,
     .route = topping(JalaibiPlate, PlateSlot::AdOn1, {"A3_2", 90})},
    {.kind = AdOn2_3, .name = "AdOn2_3", .family = Vegitables, .nameOfItem = "pratha/salad",
     .levelPrefix = upgradePrathaSald, .price = Prices::PRICE_OF_PRATHA_SALAD,
     .route = overBothParts(PrathaPlate, PlateSlot::AdOn3)},
    {.kind = AdOn3_3, .name = "AdOn3_3", .family = Sweets, .nameOfItem = "jalaibi/gulab-jaman",
     .levelPrefix = unlockGulabJaman, .price = Prices::PRICE_OF_GULAB_JAMAN,
     .route = topping(JalaibiPlate, PlateSlot::AdOn3)},
    {.kind = AdOn4_3, .name = "AdOn4_3", .family = Sauce, .nameOfItem = "pratha/sauce",
     .levelPrefix = upgradePrathaSauce, .price = Prices::PRICE_OF_PRATHA_SAUCE,
     .route = overBothParts(PrathaPlate, PlateSlot::AdOn2, {"B3_2", 92})},

    {.kind = AdOn1_4, .name = "AdOn1_4", .family = Sweets, .nameOfItem = "shawarma/sauce",
     .levelPrefix = upgradeShawarmaSauce, .price = Prices::PRICE_OF_SHAWARMA_SAUCE,
     .route = overBothParts(ShawarmaPlate, PlateSlot::AdOn1, {"A3_3", 125})},
    {.kind = AdOn2_4, .name = "AdOn2_4", .family = Vegitables, .nameOfItem = "mandi/salad",
     .levelPrefix = upgradeMandiSalad, .price = Prices::PRICE_OF_MANDI_SALAD,
     .route = topping(MandiPlate, PlateSlot::AdOn3, {}, {"B3_3", 127})},
    {.kind = AdOn3_4, .name = "AdOn3_4", .family = Sweets, .nameOfItem = "shawarma/fries",
     .levelPrefix = unlockShawarmaFries, .price = Prices::PRICE_OF_SHAWARMA_FRIES,
     .route = topping(ShawarmaPlate, PlateSlot::AdOn3, {"A3_2", 90})},
    {.kind = AdOn4_4, .name = "AdOn4_4", .family = Sauce, .nameOfItem = "mandi/sauce",
     .levelPrefix = upgradeMandiSauce, .price = Prices::PRICE_OF_MANDI_SAUCE,
     .route = {.plates = MandiPlate, .slot = PlateSlot::AdOn2, .needs = Route::Needs::BothParts, .catchesUp = true}},
    {.kind = AdOn4_5, .name = "AdOn4_5", .family = Vegitables, .nameOfItem = "shawarma/fries",
     .levelPrefix = unlockShawarmaFries, .price = Prices::PRICE_OF_SHAWARMA_FRIES,
     .route = {.plates = FriesPlate, .logOnPlate = "Yes Here"}, .cueAfterCut = {"A3_3", 125}},
};
// clang-format on

static_assert(isIndexedByKind(allRules, AdOn4_5));

} // namespace

// The enumerator's value is used directly as the index, with no search and no range check, so a
// row's place in the table matters as much as its content: AdOn4 has the fourth row, and is found
// only if its value is 3. A new kind therefore needs its row at the matching position, and a value
// without a row must not be passed in. The reference stays valid for the whole run because the
// table is static, which lets AddOn keep it as a member. All add-ons of one kind share the same
// constant row.
const AddOnRules& rulesOf(AddOnKind kind) {
    return allRules[static_cast<int>(kind)];
}

} // namespace saltmarrow
