// Puts the machines on a counter, each with its glasses or holders, gauges and locks. Positions are on the canvas.
//
//     addJug(k, JugKind::Juicer, {.sheet = "juice", .at = {-800, -80}, .places = rowAround({-800, -280})});
//     addMachine(k, MachineKind::Tandoor, {.sheet = "nan", .at = {700, -90}, .places = rowAround({700, -280})});
//     addWaffleIrons(k, "waffle", rowAround({500, -200}, {160, 0}));
//     addBin(k, {-830, -465});
//     addCupcakeStand(k, {850, -460});
#pragma once

#include "scenes/kitchen/Kitchen.h"
#include "stations/machines/JugKinds.h"
#include "stations/machines/MachineKinds.h"

namespace saltmarrow {

/// The first is open, and the others are bought in order.
using Places = std::array<Vec2, 3>;

/// What a glass or portion takes taps in; places must be at least this far apart.
inline constexpr Vec2 placeSize{96, 110};

constexpr Places rowAround(Vec2 middle, Vec2 step = {100, 0}) {
    return {middle - step, middle, middle + step};
}

struct MachineLayout {
    /// Has the sprite "machine" and, as the kind needs them, "empty", "holder", "jug", "stream" and "work1", "work2"...
    /// What is served is drawn as the dish catalogue has it.
    std::string sheet;
    Vec2 at;
    Places places;
    /// Of what is served; without one it is made to fit its place.
    std::optional<float> scale = {};
    float machineScale = 1;
    /// Of a maker or the soup pot, around `at`; without one it is that of the picture.
    std::optional<Vec2> tapSize = {};
    /// Where a maker steams while it works, seen from `at`.
    std::optional<Vec2> steam = {};
};

// Each returns the machine's node, which is named after its kind and holds everything else.

/// Any kind but the waffle iron.
Node& addJug(Kitchen& kitchen, JugKind kind, const MachineLayout& layout);
/// The sheet has "machine" (one open iron), "closed" and "raw".
Node& addWaffleIrons(Kitchen& kitchen, const std::string& sheet, const Places& places, float scale = 1);
/// A maker, a refill machine, or for Juicer_Soda the bank of three nozzles.
Node& addMachine(Kitchen& kitchen, MachineKind kind, const MachineLayout& layout);

/// About 130 by 130; it takes no taps.
Node& addBin(Kitchen& kitchen, Vec2 at);
/// 140 by 130.
Node& addCupcakeStand(Kitchen& kitchen, Vec2 at);

} // namespace saltmarrow
