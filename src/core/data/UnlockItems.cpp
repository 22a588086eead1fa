/*
 * Keeps one table of unlockable items per kitchen and works out which of them a level's orders
 * call for. The level number selects the table; unlockNumbersNeededBy then walks it and keeps the
 * positions of rows that match the record's counter and whose ingredient isOrdered finds in an
 * ordered dish.
 */
#include "core/data/UnlockItems.h"

#include "core/data/ProductsGame.h"

#include <algorithm>

namespace saltmarrow {

namespace {

using enum Counter;

// Level data refers to these rows by position: add new ones at the end.
constexpr UnlockItem firstKitchen[] = {
    {"AdOn1", Diner, "burger/tomato"},
    {"AdOn2", Diner, "burger/lettuce"},
    {"AdOn3", Diner, "burger/ketchup"},
    {"AdOn4", Diner, "fish/salad"},
    {"CreamYellowAdOn", Cafe, "cake/cream-yellow"},
    {"CreamRedAdOn", Cafe, "cake/cream-red"},
    {"CreamPurpleAdOn", Cafe, "cake/cream-purple"},
    {"StrawbrryAdOn", Cafe, "cake/strawberry"},
    {"PurpleBerryAdOn", Cafe, "cake/blueberry"},
    {"ChocolateAdOn", Cafe, "cake/chocolate"},
    {"AdOn1_1", Grill, "shashlik/onion"},
    {"AdOn2_1", Grill, "rice/sauce"},
    {"AdOn3_1", Grill, "shashlik/sauce"},
    {"AdOn4_1", Grill, "rice/salad"},
};

// An ingredient may stand in both tables under different numbers: "fish/salad" is 3 in the first
// kitchen and 11 here.
constexpr UnlockItem secondKitchen[] = {
    {"BreadAdOn", Breakfast, "egg/bread"},
    {"ButterAdOn", Breakfast, "egg/butter"},
    {"ChickenAdOn", Breakfast, "egg/chicken"},
    {"PanCakeAdOn", Breakfast, "pancake/topping"},
    {"AdOn1_2", StreetStall, "dosa/salad"},
    {"AdOn2_2", StreetStall, "poori/sauce"},
    {"AdOn3_2", StreetStall, "dosa/sauce"},
    {"AdOn4_2", StreetStall, "poori/onion"},
    {"GolGappyMaker", StreetStall, "golgappy/serving"},
    {"GhingaSaladAdOn", Seafood, "lobster/salad"},
    {"GhinghaOrangesAdOn", Seafood, "lobster/oranges"},
    {"FishSaladAdOn", Seafood, "fish/salad"},
    {"FishKatchupAdOn", Seafood, "fish/ketchup"},
    {"FishMusterdAdOn", Seafood, "fish/mustard"},
    {"AdOn1_3", SweetShop, "jalaibi/kheer"},
    {"AdOn2_3", SweetShop, "pratha/salad"},
    {"AdOn3_3", SweetShop, "jalaibi/gulab-jaman"},
    {"AdOn4_3", SweetShop, "pratha/sauce"},
    {"Tandoor", SweetShop, "nan/nan"},
    {"AdOn1_4", Shawarma, "shawarma/sauce"},
    {"AdOn2_4", Shawarma, "mandi/salad"},
    {"AdOn4_4", Shawarma, "mandi/sauce"},
    {"AdOn4_5", Shawarma, "shawarma/fries"},
};

bool isOrdered(const LevelRecord& record, std::string_view ingredient) {
    for (const Order& order : record.levelDataList)
        for (const std::string& dish : order)
            if (std::ranges::count(ProductsGame::getIngridientsList(dish), ingredient) > 0) return true;
    return false;
}

} // namespace

std::span<const UnlockItem> unlockItemsOf(int level) {
    if (isInFirstKitchen(level)) return firstKitchen;
    // Also the answer for a level beyond the last, whose world is 0. Both spans point at constant
    // tables and stay valid.
    return secondKitchen;
}

std::vector<int> unlockNumbersNeededBy(const LevelRecord& record) {
    std::vector<int> numbers;
    for (int number = 0; const UnlockItem& item : unlockItemsOf(record.levelNumber)) {
        if (item.counter == record.counter() && isOrdered(record, item.ingredient)) numbers.push_back(number);
        // Skipped rows count too, so the number stays the row's position: a Grill record whose
        // orders need only "rice/sauce" gives {11}.
        ++number;
    }
    return numbers;
}

} // namespace saltmarrow
