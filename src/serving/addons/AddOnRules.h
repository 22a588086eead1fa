// The thirty-six add-ons: what each is, what it costs and which plate it goes to.
#pragma once

#include "core/data/StoredValue.h"
#include "serving/plates/Route.h"

namespace saltmarrow {

// clang-format off
enum class AddOnKind {
    AdOn1, AdOn2, AdOn3, AdOn4,                                                                      // diner
    CreamYellowAdOn, CreamRedAdOn, CreamPurpleAdOn, StrawbrryAdOn, PurpleBerryAdOn, ChocolateAdOn,   // café
    AdOn1_1, AdOn2_1, AdOn3_1, AdOn4_1,                                                              // grill
    BreadAdOn, ButterAdOn, ChickenAdOn, PanCakeAdOn,                                                 // breakfast
    AdOn1_2, AdOn2_2, AdOn3_2, AdOn4_2,                                                              // street stall
    GhingaSaladAdOn, GhinghaOrangesAdOn, FishSaladAdOn, FishKatchupAdOn, FishMusterdAdOn,            // seafood
    AdOn1_3, AdOn2_3, AdOn3_3, AdOn4_3,                                                              // sweet shop
    AdOn1_4, AdOn2_4, AdOn3_4, AdOn4_4, AdOn4_5,                                                     // shawarma
};
// clang-format on
inline constexpr int addOnKindCount = static_cast<int>(AddOnKind::AdOn4_5) + 1;

/// Each family has a manager of its own.
enum class AddOnFamily { Vegitables, Sauce, Sweets };

struct AddOnRules {
    AddOnKind kind;
    /// Also the name of its object, by which a level unlocks it.
    const char* name;
    AddOnFamily family;
    /// Its ingredient in the dish catalogue.
    const char* nameOfItem;
    Key levelPrefix;
    /// Several add-ons share one stored price.
    StoredValue price;
    Route route;
    int surcharge = 0;
    /// For those that are cut: sent when the knife is done.
    TutorialCue cueAfterCut = {};
};

const AddOnRules& rulesOf(AddOnKind kind);

} // namespace saltmarrow
