// The dish catalogue (assets/data/dishes.json): what each dish is made of, how it looks, and which dish the things on
// a plate add up to. An ingredient is named after its picture, as in "burger/tomato".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

using IngredientList = std::vector<std::string>;
/// Turns the names on a plate, in the order they were laid, into a dish id or ProductsGame::garbage.
using DishMatcher = std::string (*)(const IngredientList& names);

struct ProductsGame {
    static constexpr const char* garbage = "Garbage";

    /// All 70 dish ids, in catalogue order.
    static std::span<const std::string> dishIds();
    static bool isDish(std::string_view id);
    /// Empty for an id outside the catalogue.
    static const IngredientList& getIngridientsList(std::string_view idOfString);
    /// A dish's ingredients and trimmings (the buns, an unlisted plate), bottom layer first.
    static const IngredientList& layersOf(std::string_view id);
    /// Of two layers of one dish, the one with the higher number is drawn on top.
    static int drawOrderOf(std::string_view layer);
    /// A layer's picture at its present upgrade level, as in "burger/tomato-1"; empty for an unknown name.
    static std::string getSprite(std::string_view spriteName);

    static std::string steakComboId(const IngredientList& names);
    static std::string CakeComboId(const IngredientList& names);
    static std::string panCakeComboId(const IngredientList& names);
    static std::string fishComboId(const IngredientList& names);
    static std::string lobsterComboId(const IngredientList& names);
    static std::string eggComboId(const IngredientList& names);
    static std::string pooriComboId(const IngredientList& names);
    static std::string prathaComboId(const IngredientList& names);
    static std::string shashlikComboId(const IngredientList& names);
    static std::string chiniesRiceComboId(const IngredientList& names);
    static std::string dosaComboId(const IngredientList& names);
    static std::string jalaibiComboId(const IngredientList& names);
    static std::string shawarmaComboId(const IngredientList& names);
    static std::string mandiComboId2(const IngredientList& names);
    /// Stricter than the mandi plates' own: each dish takes one thing more.
    static std::string mandiComboId(const IngredientList& names);
    static std::string oldfishComboId(const IngredientList& names);

    // Dishes that come ready-made.
    static constexpr const char* glass_Juice_ID = "D1";
    static constexpr const char* glass_Coffee_ID = "D2";
    static constexpr const char* glass_Drink_Table3_ID = "D3";
    static constexpr const char* glass_Coffee_Table3_ID = "D4";
    static constexpr const char* glass_lemon_drink_ID = "D6";
    static constexpr const char* glass_soup_drink_ID = "S1";
    static constexpr const char* glass_Wafle_ID = "W1";
    static constexpr const char* cake_ID = "C1";
    static constexpr const char *cake_ID_2 = "C2", *cake_ID_3 = "C3", *cake_ID_4 = "C4", *cake_ID_5 = "C5",
                                *cake_ID_6 = "C6", *cake_ID_7 = "C7", *cake_ID_8 = "C8", *cake_ID_9 = "C9",
                                *cake_ID_10 = "C10", *cake_ID_11 = "C11", *cake_ID_12 = "C12";
    static constexpr const char* cheese_ID = "TOMATO_SAUCE_0";
    static constexpr const char* fries_ID = "B1";
    static constexpr const char* pie_ID = "C1_0";
    static constexpr const char* glass_Soda_ID = "D1_0";
    static constexpr const char* glass_Lassi_ID = "C1_1";
    static constexpr const char* golGappy_ID = "D1_1";
    static constexpr const char* glass_Suger_Can_ID = "C1_2";
    static constexpr const char* nan_ID = "D1_2";
    static constexpr const char* hummus_ID = "C1_3";
    static constexpr const char* coffee_ID = "D1_3";
};

} // namespace saltmarrow
