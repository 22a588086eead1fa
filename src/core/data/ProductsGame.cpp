/*
 * Loads dishes.json into one catalogue on first use and answers lookups from that copy.
 * readCatalogue numbers the layers, checks each dish against them and sorts its layers by number;
 * dishOf then finds a dish by id, or gives an empty one. The matchers near the end pass a list of
 * candidates to firstMatch, which returns the first that checkStatusOfID accepts, so the order
 * within a list decides the result.
 */
#include "core/data/ProductsGame.h"

#include "core/data/DataFile.h"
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
    // Matching reads only the ingredients; layers adds the trimmings and serves for drawing.
    IngredientList ingredients, layers;
};

struct Catalogue {
    // std::less<> lets find and contains take a string_view without building a std::string.
    std::map<std::string, Layer, std::less<>> layers;
    std::map<std::string, Dish, std::less<>> dishes;
    // Kept beside the map because the map sorts by text, which would put "C10" before "C2".
    std::vector<std::string> ids;
};

Catalogue readCatalogue() {
    Catalogue read;
    readDataFile("dishes.json", [&](const DataJson& json) {
        // The layers have to be read before the dishes, whose names are checked against them.
        for (int drawOrder = 0; const auto& [name, layer] : json.at("layers").items()) {
            const auto upgrade = layer.at("upgrade").get<std::string>();
            read.layers[name] = {drawOrder++, upgrade, layer.value("upgradeInDiner", upgrade)};
        }
        for (const auto& [id, entry] : json.at("dishes").items()) {
            Dish dish{entry.at("ingredients").get<IngredientList>(), entry.value("trimmings", IngredientList{})};
            dish.layers.insert(dish.layers.end(), dish.ingredients.begin(), dish.ingredients.end());
            // Must run before the sort: operator[] there would quietly add an unknown name to the
            // layers with draw order 0.
            for (const std::string& name : dish.layers)
                if (!read.layers.contains(name)) throw Error("{} has the unknown layer {}", id, name);
            std::ranges::sort(dish.layers, {}, [&](const std::string& name) { return read.layers[name].drawOrder; });
            read.dishes[id] = std::move(dish);
            read.ids.push_back(id);
        }
        if (read.ids.empty()) throw Error("it holds no dishes");
    });
    return read;
}

// Built on the first call. If reading throws, nothing is kept and the next call tries again; once
// built it never changes, so references into it stay valid.
const Catalogue& catalogue() {
    static const Catalogue read = readCatalogue();
    return read;
}

const Dish& dishOf(std::string_view id) {
    // Static, so that the reference returned for an unknown id outlives the call.
    static const Dish none;
    const auto found = catalogue().dishes.find(id);
    return found == catalogue().dishes.end() ? none : found->second;
}

/// A dish, and how many things on the plate are looked at for it.
struct Candidate {
    const char* id;
    std::size_t count;
};

/// Matching is lenient: the things looked at may come in any order, repeats and all, and those after them are ignored.
bool checkStatusOfID(const IngredientList& names, const Candidate& candidate) {
    const IngredientList& wanted = dishOf(candidate.id).ingredients;
    const auto isWanted = [&](const std::string& name) { return std::ranges::find(wanted, name) != wanted.end(); };
    // The size test has to come first, because first(count) on a shorter span is undefined.
    return names.size() >= candidate.count && std::ranges::all_of(std::span(names).first(candidate.count), isWanted);
}

// Earlier candidates win, so a caller lists the more demanding dish first.
std::string firstMatch(const IngredientList& names, std::initializer_list<Candidate> candidates) {
    for (const Candidate& candidate : candidates)
        if (checkStatusOfID(names, candidate)) return candidate.id;
    return ProductsGame::garbage;
}

/// The smallest of three dishes that accounts for everything on the plate; the third has to be complete.
std::string smallestMatch(const IngredientList& names, const char* small, const char* medium, const char* large) {
    // Small and medium must cover every name, while large looks at the first four only. Three
    // names that fit neither small nor medium give garbage, even if large contains them all. An
    // empty list makes the count 0, which small meets at once.
    return firstMatch(names, {{small, names.size()}, {medium, names.size()}, {large, 4}});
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
    // An unknown layer gets 0, the same number as the first layer in the catalogue.
    return found == catalogue().layers.end() ? 0 : found->second.drawOrder;
}

std::string ProductsGame::getSprite(std::string_view spriteName) {
    const auto found = catalogue().layers.find(spriteName);
    if (found == catalogue().layers.end()) return {};
    const bool inDiner = ItemsEconomy::level().counter() == Counter::Diner;
    return upgradedSprite(spriteName, inDiner ? found->second.upgradeInDiner : found->second.upgrade);
}

// Goes from the fullest plate down. Five names that all belong to A4 give A4; if only the fifth is
// foreign to A4 and the first four fit A3, the result is A3. A single name gives garbage.
std::string ProductsGame::steakComboId(const IngredientList& names) {
    return firstMatch(names, {{"A4", 5}, {"A3", 4}, {"A2", 3}, {"A1", 2}});
}

// C12 to C4 all look at four names, so their ingredients alone tell them apart, and the earlier
// entry wins if repeated names fit several. With three names only C3, C2 and C1 remain possible.
std::string ProductsGame::CakeComboId(const IngredientList& names) {
    return firstMatch(names, {{"C12", 4},
                              {"C11", 4},
                              {"C10", 4},
                              {"C9", 4},
                              {"C8", 4},
                              {"C7", 4},
                              {"C6", 4},
                              {"C5", 4},
                              {"C4", 4},
                              {"C3", 3},
                              {"C2", 3},
                              {"C1", 3}});
}

std::string ProductsGame::panCakeComboId(const IngredientList& names) {
    return firstMatch(names, {{"P2", 3}, {"P1", 2}});
}

std::string ProductsGame::fishComboId(const IngredientList& names) {
    return firstMatch(names, {{"F4", 5}, {"F3", 4}, {"F2", 3}, {"F1", 2}});
}

std::string ProductsGame::lobsterComboId(const IngredientList& names) {
    return firstMatch(names, {{"L3", 4}, {"L2", 3}, {"L1", 2}});
}

std::string ProductsGame::eggComboId(const IngredientList& names) {
    return firstMatch(names, {{"E3", 5}, {"E2", 4}, {"E1", 3}});
}

std::string ProductsGame::pooriComboId(const IngredientList& names) {
    return firstMatch(names, {{"B3_1", 5}, {"B2_1", 4}, {"B1_1", 3}});
}

std::string ProductsGame::prathaComboId(const IngredientList& names) {
    return firstMatch(names, {{"B3_2", 5}, {"B2_2", 4}, {"B1_2", 3}});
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

// Unlike mandiComboId, this accepts two names that both belong to B1_3, but turns down a fourth
// name that no mandi dish contains, where mandiComboId would ignore it and could still give B1_3.
std::string ProductsGame::mandiComboId2(const IngredientList& names) {
    return smallestMatch(names, "B1_3", "B2_3", "B3_3");
}

std::string ProductsGame::mandiComboId(const IngredientList& names) {
    return firstMatch(names, {{"B3_3", 5}, {"B2_3", 4}, {"B1_3", 3}});
}

std::string ProductsGame::oldfishComboId(const IngredientList& names) {
    return smallestMatch(names, "B1", "B2", "B3");
}

} // namespace saltmarrow
