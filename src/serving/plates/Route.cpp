/*
 * Maps a cooked food, or the staging plate a portion leaves, to a constant Route. Both lookups
 * search a small table by its first column through lookUp and throw when there is no row. The
 * routes are plain data: the caller finds the plate and sends the cues.
 */
#include "serving/plates/Route.h"

#include "engine/base/Log.h"
#include "stations/stoves/Food.h"

#include <algorithm>

namespace saltmarrow {

namespace {

using enum PlateKind;
using Needs = Route::Needs;

template <class From>
struct Row {
    From from;
    Route route;
};

// A row without a slot means Main. Only Patty and ShawarmaMeat have to wait for something, so
// Bhaji, Kabab and MandiMeat may be laid before their main item. Jalaibi goes to the staging
// SheeraPlate first and reaches a JalaibiPlate through the second table.
constexpr Row<Food> fromStoves[] = {
    {Food::Patty, {.plates = PattyPlate, .needs = Needs::Bun}},
    {Food::Cakes, {.plates = CakePlate, .before = {"CREAMWHITE"}}},
    {Food::Egg, {.plates = EggPlate, .before = {"EggBreadButton"}}},
    {Food::Ghinga, {.plates = GhinghaPlate, .before = {"LobsterPlate"}}},
    {Food::PanCake, {.plates = PanCakePlate, .before = {"PanCakePlate"}}},
    {Food::FishChinese, {.plates = FishChinesePlate, .before = {"FishPlate"}}},
    {Food::Fish, {.plates = FishPlate, .before = {"B2", 4}}},
    {Food::Shashlik, {.plates = ShashlikPlate, .before = {"A2_0", 23}}},
    {Food::ChiniesRice, {.plates = ChiniesRicePlate, .before = {"B2_0", 24}}},
    {Food::Dosa, {.plates = DosaPlate, .before = {"A2_1", 46}}},
    {Food::Poori, {.plates = PooriPlate}},
    {Food::Bhaji, {.plates = PooriPlate, .slot = PlateSlot::Second}},
    {Food::Jalaibi, {.plates = SheeraPlate}},
    {Food::Pratha, {.plates = PrathaPlate, .before = {"B2_2", 87}}},
    {Food::Kabab, {.plates = PrathaPlate, .slot = PlateSlot::Second, .logOnPlate = "{} coming inside"}},
    {Food::ShawarmaBread, {.plates = ShawarmaPlate}},
    {Food::ShawarmaMeat,
     {.plates = ShawarmaPlate, .slot = PlateSlot::Second, .needs = Needs::Main, .after = {"A2_3", 123}}},
    {Food::MandiRice, {.plates = MandiPlate}},
    {Food::MandiMeat, {.plates = MandiPlate, .slot = PlateSlot::Second, .after = {"B2_3", 124}}},
};

constexpr const char* stagedMove = "working.................>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>....";
constexpr Route placeJalaibiInPlate{.plates = JalaibiPlate, .before = {"A2_2", 86}};
// Onion is accepted only once the poori plate holds both Main and Second; until then it stays on
// its staging plate.
constexpr Route clickedOnOnion{.plates = PooriPlate,
                               .slot = PlateSlot::AdOn3,
                               .needs = Needs::BothParts,
                               .before = {"B3_1", 52},
                               .logFirst = stagedMove};
constexpr Route clickedOnFries{.plates = ShawarmaPlate,
                               .slot = PlateSlot::AdOn3,
                               .needs = Needs::BothParts,
                               .before = {"B3_1", 52},
                               .logFirst = stagedMove};

constexpr Row<PlateKind> fromStaging[] = {
    {SheeraPlate, placeJalaibiInPlate}, {OnionPlate, clickedOnOnion}, {FriesPlate, clickedOnFries}};

template <class From, std::size_t Count>
const Route& lookUp(const Row<From> (&rows)[Count], From from) {
    // A search instead of an index, so the rows may stand in any order and leave kinds out. With
    // duplicates the first row wins.
    const auto* row = std::ranges::find(rows, from, &Row<From>::from);
    // Asking routeFrom for PattyPlate, for example, ends here with kind 0.
    if (row == std::end(rows)) throw Error("No plate takes kind {}", static_cast<int>(from));
    return row->route;
}

} // namespace

const Route& routeOf(Food cooked) {
    return lookUp(fromStoves, cooked);
}

const Route& routeFrom(PlateKind staging) {
    return lookUp(fromStaging, staging);
}

} // namespace saltmarrow
