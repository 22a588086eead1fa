/*
 * Holds the table that gives each upgrade its title, captions and picture. The small functions
 * build rows for the shapes that recur, such as stoves, plates and machines, and rows that fit
 * none of them are written out in full. lookOfUpgrade finds a row by the upgrade's name; the
 * rack's cards take their texts from it, and addStagePicture draws from its layers, repeat, token
 * and follows. Rows are matched by name alone, so their order is free, but an upgrade without a
 * row cannot be put on the rack.
 */
#include "scenes/upgrades/UpgradeLooks.h"

#include "core/data/GameConstants.h"

#include <algorithm>

namespace saltmarrow {

namespace {

using namespace GameConstants;
using enum UpgradeLook::Repeat;
using Layers = std::vector<const char*>;

// The caption for what a better stove improves; every row made by stove() carries it.
constexpr const char* cookingTime = "Seconds to cook";
// The same for machines. The coffee maker's row is written out by hand and names it too.
constexpr const char* makingTime = "Seconds to make";
// The default gain of food() and coins(), for items that raise a price of their own.
constexpr const char* earnings = "Coins earned";
/// For the items that raise the one price which several toppings share.
constexpr const char* toppingEarnings = "Coins for toppings";

// SideBySide draws as many copies of the layers as the stage, so stage 2 of the burger grill shows
// two grates, each with its patty. The first layer's size sets the layout: clearly wide ones
// zigzag, tall ones stand in a row, and others go two in front with the rest behind. Layers are
// drawn in the order given, so the base comes first. The finish improves too, from level 0 at
// stage 1 to level 2 at stage 3, where it stops.
UpgradeLook stove(const char* name, const char* title, Layers layers) {
    return {name, title, "Stoves", cookingTime, std::move(layers), SideBySide};
}

// A pile with one plate per stage, each 17 higher than the last: stage 3 puts them at 0, 17 and
// 34. The gain is left empty because more plates bring a larger number and no other benefit.
UpgradeLook plates(const char* name, const char* title, const char* plate) {
    return {name, title, "Plates", {}, {plate}, Stacked};
}

// The body is drawn once whatever the stage, and the product becomes the token, which is repeated
// instead: stage 3 of the juicer shows one machine with three glasses. The tokens are centred on
// the body's right edge, each 3 lower than the one before. Both body and product take the finish
// of the current level.
UpgradeLook machine(const char* name, const char* title, const char* body, const char* product) {
    return {name, title, "Servings", makingTime, {body}, Never, product};
}

// No quantity caption, since these upgrades change what a dish earns and not how many there are.
// The fields after the layers are left to their defaults, so there is no token and no machine to
// follow, and the finish goes by the stage. The gain is a string_view so that a row can pass {}
// for no caption, as the poori sauce does.
UpgradeLook food(const char* name, const char* title, Layers layers, std::string_view gains = earnings) {
    return {name, title, {}, gains, std::move(layers)};
}

/// Something that earns more and looks as it did, or as its machine makes it.
UpgradeLook coins(const char* name, const char* title, Layers layers, Key machine, const char* gains = earnings) {
    // One picture with as many coins beside it as the stage. When a machine key is given, the
    // finish comes from that machine's stored level, so the juice looks as its juicer makes it
    // however many coins it earns. With nullptr the finish follows this upgrade's own stage, as
    // for the hummus. Here the gain is a plain pointer that ends up as a string_view, so it must
    // not be null.
    return {name, title, {}, gains, std::move(layers), Never, "ui/coin", machine};
}

// clang-format off
const UpgradeLook looks[] = {
    stove("SteakStoveUpgrade", "Burger grill", {"diner/grate", "burger/patty-cooked-0"}),
    plates("PlatesUpgrade", "Burger plates", "burger/plate"),
    food("SteakUpgrade", "Burger", {"burger/plate-0", "burger/bun-bottom", "burger/patty", "burger/bun-top"}),
    food("TomatoUpgrade", "Tomato", {"burger/tomato-source"}),
    food("Fries_L_Upgrade", "Lettuce", {"burger/lettuce-source"}),
    food("KitchupUpgrade", "Ketchup", {"burger/ketchup-source"}),
    stove("FishStoveUpgrade", "Fish pan", {"fishpan/pan", "fishpan/fish-cooked-0"}),
    plates("FishPlatesUpgrade", "Fish plates", "fish/plate-0"),
    food("FishUpgrade", "Fried fish", {"fish/plate", "fish/fish"}),
    food("Sauce_R_Upgrade", "Dressing", {"fishpan/dressing-source"}),
    machine("JuicerMachineUpgrade", "Juicer", "juice/machine", "juice/glass"),
    coins("GlassCoinsUpgrade", "Juice", {"juice/glass"}, unlockJuiceGlasses),
    machine("CakeMakerUpgrade", "Cake stand", "cakemaker/machine", "cake/cake"),
    coins("CakeCoinsUpgrade", "Cake", {"cake/plate", "cake/cake"}, upgradeCakeMaker),
    {"CupCakeUpgrade", "Cupcakes", {}, "Cupcakes in a batch", {"kitchen/cupcake"}, SideBySide},

    stove("CakeStoveUpgrade", "Oven", {"oven/oven", "oven/sponge-cooked-0", "oven/door"}),
    plates("CakePlatesUpgrade", "Cake plates", "cake/plate"),
    coins("CheeseUpgrade", "Cream cheese", {"toppings/cream-yellow-0"}, nullptr, toppingEarnings),
    food("StrawbrryStoreUpgrade", "Strawberries", {"toppings/strawberries"}, toppingEarnings),
    food("PurpleBerryStoreUpgrade", "Blueberries", {"toppings/blueberries"}, toppingEarnings),
    food("ChocolateStoreUpgrade", "Chocolate", {"toppings/chocolate"}, toppingEarnings),
    {"CoffeeBreakfastMachineUpgrade", "Coffee maker", {}, makingTime, {"coffee/machine-0"}, Never, "ui/clock"},
    machine("WafleMachineUpgrade", "Waffle iron", "waffle/machine", "waffle/waffle"),

    stove("ShashlikStoveUpgrade", "Charcoal grill", {"shashlik/coals", "shashlik/skewers-cooked-0"}),
    plates("PlatesScene2Upgrade", "Shashlik plates", "shashlik/plate"),
    food("ShashlikUpgrade", "Shashlik", {"shashlik/plate-0", "shashlik/shashlik"}),
    food("Onion_Mix_Salad_Upgrade", "Onion salad", {"shashlik/onion-bowl"}),
    food("BBQSauceUpgrade", "BBQ sauce", {"shashlik/sauce-bottle"}),
    stove("Chinies_Rice_StoveUpgrade", "Wok", {"rice/wok", "rice/rice-cooked"}),
    plates("PlateRiceScene2Upgrade", "Rice plates", "rice/plate"),
    food("Chinies_Rice_Upgrade", "Fried rice", {"rice/plate-0", "rice/rice"}),
    food("Chinies_Rice_Sauce_Upgrade", "Sauce", {"rice/sauce-bottle"}),
    food("Chinies_Rice_Salad_Upgrade", "Salad", {"rice/salad-bowl"}),
    machine("SodaMachineUpgrade", "Soda fountain", "soda/machine", "soda/glass"),
    coins("SodaGlassCoinsUpgrade", "Soda", {"soda/glass"}, unlockSodaGlasses),
    machine("PieMakerUpgrade", "Pie oven", "pie/machine", "pie/pie"),
    coins("PieCoinsUpgrade", "Pie", {"pie/pie"}, upgradePieMaker),

    stove("EggStoveUpgrade", "Egg pan", {"egg/pan", "egg/egg-cooked-0"}),
    plates("EggPlatesUpgrade", "Egg plates", "egg/plate"),
    food("EggBreadStoreUpgrade", "Toast", {"egg/toast-rack"}, toppingEarnings),
    food("EggCheeseStoreUpgrade", "Butter", {"egg/butter-dish"}, toppingEarnings),
    food("EggChickenStoreUpgrade", "Chicken", {"egg/chicken-tray"}, toppingEarnings),
    stove("PancakeStoveUpgrade", "Griddle", {"pancake/griddle", "pancake/pancake-cooked"}),
    plates("PancakePlatesUpgrade", "Pancake plates", "pancake/plate"),
    food("PancakePanStoreUpgrade", "Pancakes", {"pancake/plate-0", "pancake/pancake"}, toppingEarnings),
    food("PancakeAdOnUpdate", "Berry syrup", {"pancake/syrup-jar"}, toppingEarnings),
    machine("JuicerPancakeMachineUpgrade", "Blender", "drink/machine", "drink/glass"),
    machine("CoffeeBreakfastUpdate", "Coffee pot", "latte/jug", "latte/cup"),

    stove("DosaStoveUpgrade", "Dosa griddle", {"dosa/tawa", "dosa/dosa-cooked"}),
    plates("DosaPlatesUpgrade", "Dosa plates", "dosa/plate"),
    food("DosaUpgrade", "Dosa", {"dosa/plate-0", "dosa/dosa"}),
    food("DosaSaladUpgrade", "Salad", {"dosa/salad-bowl"}),
    food("DosaSauceUpgrade", "Dosa sauce", {"dosa/sauce-pot"}),
    stove("PooriStoveUpgrade", "Poori pan", {"poori/karahi", "poori/poori-cooked"}),
    stove("BhajiStoveUpgrade", "Bhaji pot", {"poori/pot", "poori/bhaji-cooked"}),
    plates("PooriPlatesUpgrade", "Poori plates", "poori/plate"),
    food("PooriUpgrade", "Poori", {"poori/plate-0", "poori/poori"}),
    food("BhajiUpgrade", "Bhaji", {"poori/plate-0", "poori/bhaji"}),
    // This sauce is sold at the price of the grill's rice sauce, so the dialog promises the finer look alone.
    food("PooriSauceUpgrade", "Poori sauce", {"poori/sauce-pot"}, {}),
    food("PooriSaladUpgrade", "Onion", {"poori/board"}),
    {"OnionPlatesUpgrade", "Onion saucers", "Plates", {}, {"poori/saucer", "poori/portion-0"}, SideBySide},
    machine("Lassi_Chatti_Upgrade", "Lassi pot", "lassi/machine", "lassi/glass"),
    coins("LassiGlassCoinsUpgrade", "Lassi", {"lassi/glass"}, unlockLassiGlasses),
    machine("GolGappy_MakerUpgrade", "Gol gappy maker", "golgappy/machine", "golgappy/serving"),
    coins("GolGappyCoinsUpgrade", "Gol gappy", {"golgappy/serving"}, upgradeGolGappyMaker),

    stove("LobsterStoveUpgrade", "Lobster pot", {"lobster/pot", "lobster/lobster-cooked-0"}),
    plates("LobsterPlatesUpgrade", "Lobster plates", "lobster/plate"),
    coins("LobsterStoreUpgrade", "Oranges", {"lobster/oranges-source-0"}, nullptr, toppingEarnings),
    stove("FishesStoveUpgrade", "Fish griddle", {"bream/griddle", "bream/fish-cooked"}),
    plates("FishChinesePlatesUpgrade", "Fish plates", "fish/plate"),
    {"FishStoreUpgrade", "Fresh fish", "Stoves", toppingEarnings, {"bream/fish-source-0"}, Never, "ui/coin"},
    food("FishSaladStoreUpgrade", "Salad", {"bream/salad-source"}, toppingEarnings),
    machine("LemonDrinksMachineUpgrade", "Lemonade jug", "lemon/machine", "lemon/glass"),
    machine("SoupBreakfastUpdate", "Soup pot", "soup/machine", "soup/bowl"),

    stove("JalaibiStoveUpgrade", "Jalaibi pan", {"jalaibi/wok", "jalaibi/jalaibi-cooked"}),
    {"SheeraPlatesUpgrade", "Syrup bowls", "Plates", {}, {"jalaibi/sheera-bowl"}, SideBySide},
    plates("JalaibiPlatesUpgrade", "Jalaibi plates", "jalaibi/plate"),
    food("JalaibiUpgrade", "Jalaibi", {"jalaibi/plate-0", "jalaibi/jalaibi"}),
    food("KheerUpgrade", "Kheer", {"jalaibi/kheer-source"}),
    food("GulabJamanUpgrade", "Gulab jaman", {"jalaibi/gulab-jaman-source"}),
    stove("PrathaStoveUpgrade", "Pratha griddle", {"pratha/tawa", "pratha/pratha-cooked-0"}),
    stove("KababStoveUpgrade", "Kabab grill", {"pratha/brazier", "pratha/kabab-cooked"}),
    plates("PrathaPlatesUpgrade", "Pratha plates", "pratha/plate"),
    food("PrathaUpgrade", "Pratha", {"pratha/plate-0", "pratha/pratha"}),
    food("KababUpgrade", "Kabab", {"pratha/plate-0", "pratha/kabab"}),
    food("PrathaSauceUpgrade", "Sauce", {"pratha/sauce-source"}),
    food("PrathaSaladUpgrade", "Salad", {"pratha/salad-source"}),
    machine("JuiceSugerCaneMachineUpgrade", "Cane press", "cane/machine", "cane/glass"),
    coins("SugerCaneJuiceCoinsUpgrade", "Cane juice", {"cane/glass"}, unlockJuice_Suger_Cane_Glasses),
    machine("TandoorUpgrade", "Tandoor", "nan/machine", "nan/nan"),
    coins("NanCoinsUpgrade", "Nan", {"nan/nan"}, upgradeTandoor),

    stove("ShawarmaBreadStoveUpgrade", "Bread griddle", {"shawarma/saj", "shawarma/bread-cooked"}),
    stove("ShawarmaMeatStoveUpgrade", "Spit", {"shawarma/spit", "shawarma/meat-cooked"}),
    plates("ShawarmaPlatesUpgrade", "Shawarma plates", "shawarma/plate"),
    food("shawarmaBreadUpgrade", "Flatbread", {"shawarma/plate-0", "shawarma/bread", "shawarma/meat"}),
    food("shawarmaMeatUpgrade", "Shawarma meat", {"shawarma/meat-source"}),
    food("ShawarmaSouceUpgrade", "Shawarma sauce", {"shawarma/sauce-source"}),
    {"ShawarmaFriesUpgrade", "Fries", "Plates", earnings, {"shawarma/fries-source"}, Never, "shawarma/portion-0"},
    stove("mandiRiceStoveUpgrade", "Rice cooker", {"mandi/cooker", "mandi/rice-cooked"}),
    stove("mandiMeatStoveUpgrade", "Fire pit", {"mandi/pit", "mandi/meat-cooked"}),
    plates("MandiPlatesUpgrade", "Mandi plates", "mandi/plate"),
    food("MandiRiceUpgrade", "Mandi rice", {"mandi/plate-0", "mandi/rice"}),
    food("MandiMeatUpgrade", "Mandi meat", {"mandi/plate-0", "mandi/rice-0", "mandi/meat"}),
    food("MandiSaladUpgrade", "Salad", {"mandi/salad-source"}),
    food("MandiSouceUpgrade", "Mandi sauce", {"mandi/sauce-source"}),
    machine("TurkishTeaUpgrade", "Coffee machine", "espresso/machine", "espresso/cup"),
    machine("HummusMakerUpgrade", "Hummus maker", "hummus/machine", "hummus/bowl-0"),
    coins("HummusCoinsUpgrade", "Hummus", {"hummus/bowl"}, nullptr),
};
// clang-format on

} // namespace

// Returns a row of the table itself and not a copy, so callers may keep the reference; addCard
// does so in its drawStage closure. The rows hold vectors and are therefore filled during
// start-up, so a lookup from a static initialiser elsewhere could come too early.
const UpgradeLook& lookOfUpgrade(std::string_view name) {
    // The match is exact, including case and odd spellings: "shawarmaBreadUpgrade" starts with a
    // small letter, and "Fries_L_Upgrade" is the key of the lettuce. If a name stood in the table
    // twice, the first row would win.
    const auto found = std::ranges::find(looks, name, [](const UpgradeLook& look) { return look.name; });
    // An unknown name stops the building of the rack with an error that names the upgrade, instead
    // of reading past the table's end. A new upgrade kind therefore needs its row here before its
    // card can be made.
    if (found == std::end(looks)) throw Error("the upgrade {} has no picture", name);
    // Past the check above, found points at a real row.
    return *found;
}

} // namespace saltmarrow
