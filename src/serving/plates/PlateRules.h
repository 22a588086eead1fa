// The eighteen kinds of plate, and the ways in which they differ.
#pragma once

#include "core/data/ProductsGame.h"
#include "core/kitchen/TutorialCue.h"

namespace saltmarrow {

/// In the order of the level-start pass.
enum class PlateKind {
    PattyPlate,
    EggPlate,
    GhinghaPlate,
    PanCakePlate,
    FishChinesePlate,
    CakePlate,
    FishPlate,
    ShashlikPlate,
    ChiniesRicePlate,
    DosaPlate,
    PooriPlate,
    OnionPlate,
    FriesPlate,
    PrathaPlate,
    ShawarmaPlate,
    MandiPlate,
    JalaibiPlate,
    SheeraPlate,
};
inline constexpr int plateKindCount = static_cast<int>(PlateKind::SheeraPlate) + 1;

/// The places on a plate; each takes one thing. `Second` is the other cooked part: a bhaji, a kabab, the meat.
enum class PlateSlot { Bun, Main, Second, AdOn1, AdOn2, AdOn3, AdOn4, AdOn5 };

struct PlateRules {
    /// How the contents give under each addition.
    enum class Squash { None, Flatten, Swell };

    PlateKind kind;
    const char* name;
    Key unlockPrefix;
    /// The plate as an ingredient of the catalogue. Staging plates have neither this nor a matcher.
    const char* nameOfItem = nullptr;
    DishMatcher matcher = nullptr;
    /// The plate's name does not count towards the dish, which cannot be served without its meat.
    bool isMeatDish = false;
    bool autoServes = true;
    /// A trip to the bin costs a bonus level a strike, but breaks no side rule and ends no buffet.
    bool lenientBin = false;

    Squash squash = Squash::Flatten;
    /// The main item also stretches the contents sideways.
    bool stretches = false;

    /// Sent with each cooked item.
    const char* idOnPlacing = nullptr;
    /// Sent with each addition from the one that brings both cooked parts together.
    TutorialCue cueOnBothParts = {};
    /// Once this flag is stored, a tap switches the tutorial off.
    Key tutorialFlag;
    TutorialCue afterTap = {};
    /// Sent when it has reached its customer or the bin.
    TutorialCue afterLeaving = {};
};

const PlateRules& rulesOf(PlateKind kind);

} // namespace saltmarrow
