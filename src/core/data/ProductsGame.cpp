#include "core/data/ProductsGame.h"

#include "core/data/ItemsEconomy.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {

struct Layer {
    int drawOrder;
    /// Key prefixes of the upgrade that the picture follows. The diner shares two dishes with other counters, and
    /// sells its own upgrades for them.
    std::string upgrade, upgradeInDiner;
};

struct Dish {
    IngredientList ingredients, layers;
};

struct Catalogue {
    std::map<std::string, Layer, std::less<>> layers;
    std::map<std::string, Dish, std::less<>> dishes;
    std::vector<std::string> ids;
};

Catalogue readCatalogue() {
    constexpr const char* asset = "data/dishes.json";
    try {
        const auto json = nlohmann::ordered_json::parse(textAsset(asset));
        Catalogue read;
        for (int drawOrder = 0; const auto& [name, layer] : json.at("layers").items()) {
            const auto upgrade = layer.at("upgrade").get<std::string>();
            read.layers[name] = {drawOrder++, upgrade, layer.value("upgradeInDiner", upgrade)};
        }
        for (const auto& [id, entry] : json.at("dishes").items()) {
            Dish dish{entry.at("ingredients").get<IngredientList>(), entry.value("trimmings", IngredientList{})};
            dish.layers.insert(dish.layers.end(), dish.ingredients.begin(), dish.ingredients.end());
            for (const std::string& name : dish.layers)
                if (!read.layers.contains(name)) throw Error("{}: {} has the unknown layer {}", asset, id, name);
            std::ranges::sort(dish.layers, {}, [&](const std::string& name) { return read.layers[name].drawOrder; });
            read.dishes[id] = std::move(dish);
            read.ids.push_back(id);
        }
        return read;
    } catch (const nlohmann::json::exception& problem) {
        throw Error("{}: {}", asset, problem.what());
    }
}

const Catalogue& catalogue() {
    static const Catalogue read = readCatalogue();
    return read;
}

const Dish& dishOf(std::string_view id) {
    static const Dish none;
    const auto found = catalogue().dishes.find(id);
    return found == catalogue().dishes.end() ? none : found->second;
}

/// Matching is lenient: only the first `count` things on the plate are looked at, in any order, repeats and all.
bool matches(const IngredientList& names, std::string_view id, std::size_t count) {
    const IngredientList& wanted = dishOf(id).ingredients;
    return names.size() >= count && std::ranges::all_of(std::span(names).first(count), [&](const std::string& name) {
               return std::ranges::find(wanted, name) != wanted.end();
           });
}

/// The first of the dishes, largest first, for which the plate holds enough of the right things.
std::string largestMatch(const IngredientList& names, std::initializer_list<const char*> ids) {
    for (const char* id : ids)
        if (matches(names, id, dishOf(id).ingredients.size())) return id;
    return ProductsGame::garbage;
}

/// The smallest of three dishes that accounts for everything on the plate; the third has to be complete.
std::string smallestMatch(const IngredientList& names, const char* small, const char* medium, const char* large) {
    for (const char* id : {small, medium})
        if (matches(names, id, names.size())) return id;
    return largestMatch(names, {large});
}

} // namespace

std::span<const std::string> ProductsGame::dishIds() {
    return catalogue().ids;
}

bool ProductsGame::isDish(std::string_view id) {
    return catalogue().dishes.contains(id);
}

const IngredientList& ProductsGame::getIngridientsList(std::string_view idOfString) {
    return dishOf(idOfString).ingredients;
}

const IngredientList& ProductsGame::layersOf(std::string_view id) {
    return dishOf(id).layers;
}

int ProductsGame::drawOrderOf(std::string_view layer) {
    const auto found = catalogue().layers.find(layer);
    return found == catalogue().layers.end() ? 0 : found->second.drawOrder;
}

std::string ProductsGame::getSprite(std::string_view spriteName) {
    const auto found = catalogue().layers.find(spriteName);
    if (found == catalogue().layers.end()) return {};
    const bool inDiner = ItemsEconomy::level().counter() == Counter::Diner;
    return upgradedSprite(spriteName, inDiner ? found->second.upgradeInDiner : found->second.upgrade);
}

std::string ProductsGame::steakComboId(const IngredientList& names) {
    return largestMatch(names, {"A4", "A3", "A2", "A1"});
}

std::string ProductsGame::CakeComboId(const IngredientList& names) {
    return largestMatch(names, {"C12", "C11", "C10", "C9", "C8", "C7", "C6", "C5", "C4", "C3", "C2", "C1"});
}

std::string ProductsGame::panCakeComboId(const IngredientList& names) {
    return largestMatch(names, {"P2", "P1"});
}

std::string ProductsGame::fishComboId(const IngredientList& names) {
    return largestMatch(names, {"F4", "F3", "F2", "F1"});
}

std::string ProductsGame::lobsterComboId(const IngredientList& names) {
    return largestMatch(names, {"L3", "L2", "L1"});
}

std::string ProductsGame::eggComboId(const IngredientList& names) {
    return largestMatch(names, {"E3", "E2", "E1"});
}

std::string ProductsGame::pooriComboId(const IngredientList& names) {
    return largestMatch(names, {"B3_1", "B2_1", "B1_1"});
}

std::string ProductsGame::prathaComboId(const IngredientList& names) {
    return largestMatch(names, {"B3_2", "B2_2", "B1_2"});
}

std::string ProductsGame::shashlikComboId(const IngredientList& names) {
    return smallestMatch(names, "A1_0", "A2_0", "A3_0");
}

std::string ProductsGame::chiniesRiceComboId(const IngredientList& names) {
    return smallestMatch(names, "B1_0", "B2_0", "B3_0");
}

std::string ProductsGame::dosaComboId(const IngredientList& names) {
    return smallestMatch(names, "A1_1", "A2_1", "A3_1");
}

std::string ProductsGame::jalaibiComboId(const IngredientList& names) {
    return smallestMatch(names, "A1_2", "A2_2", "A3_2");
}

std::string ProductsGame::shawarmaComboId(const IngredientList& names) {
    return smallestMatch(names, "A1_3", "A2_3", "A3_3");
}

std::string ProductsGame::mandiComboId2(const IngredientList& names) {
    return smallestMatch(names, "B1_3", "B2_3", "B3_3");
}

} // namespace saltmarrow
