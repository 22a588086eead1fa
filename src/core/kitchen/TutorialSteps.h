// The steps of the tutorial. An id that comes more than once runs the first of its steps that has not run yet.
#pragma once

#include "core/data/GameConstants.h"
#include "core/data/Worlds.h"

namespace saltmarrow {

// One row of the table below. Tutorial::runStep looks for a row by id and counter, and
// Tutorial::onStart goes through the rows again to restore what finished steps had made tappable.
struct TutorialStep {
    static constexpr int noObject = -1;

    // Matched exactly, capitals included, against what is passed to sendIDForTutorial.
    std::string_view id;
    // Stored once the step has run. Steps that share an id need different flags, or running one
    // would use up the others.
    Key flag;
    // Rows of other counters are skipped before their flag is touched, so they can still run when
    // their own counter is played.
    Counter counter;
    // An index into Tutorial::bgsForTutorial, which has overlayCount (23) entries, so 22 is the
    // highest that can be used.
    std::size_t overlay;
    /// The entry of the controller's objectsForTutorial that the step makes tappable.
    int object = noObject;
};

// The order matters where an id repeats: the four A1 rows lead from bun to patty, stove and plate,
// one for each A1 sent. Overlay and object numbers are used again from counter to counter, as in
// the first diner and breakfast rows, which both have 0 and 0, so a number means something only
// together with its counter. The seafood rows name no object and just show their overlay.
inline constexpr TutorialStep tutorialSteps[] = {
    {"A1", GameConstants::pattyBunToturial, Counter::Diner, 0, 0},
    {"A1", GameConstants::pattyToturial, Counter::Diner, 1, 1},
    {"A1", GameConstants::pattyStoveToturial, Counter::Diner, 2, 2},
    {"A1", GameConstants::pattyPlateToturial, Counter::Diner, 3, 3},
    {"A3", GameConstants::pattyVegiToturial, Counter::Diner, 5, 7},
    {"D1", GameConstants::coldDrinkToturial, Counter::Diner, 4, 0},

    {"D2", GameConstants::cofeeDrinkToturial, Counter::Cafe, 6, 10},
    {"W1", GameConstants::wafleToturial, Counter::Cafe, 9, 11},
    {"Oven", GameConstants::ovenCakeToturial, Counter::Cafe, 7, 12},
    {"CAKE_0", "isPlateCakeTutorialPlayed", Counter::Cafe, 8, 13},
    {"CAKE_BOWL", "isCakeBowlTutorialPlayed", Counter::Cafe, 10, 13},
    {"CREAMWHITE", GameConstants::CakeCreamWhiteToturial, Counter::Cafe, 11, 14},

    {"EggButton", GameConstants::BreakfastEggButtonToturial, Counter::Breakfast, 0, 0},
    {"EggCooked", GameConstants::BreakfastEggCookedButtonToturial, Counter::Breakfast, 1, 1},
    {"EggBreadButton", GameConstants::BreakfastEggPlateBreadButtonToturial, Counter::Breakfast, 3, 2},
    {"EggCookedPlate", GameConstants::BreakfastEggPlateButtonToturial, Counter::Breakfast, 2, 3},
    {"PanCakeButton", GameConstants::BreakfastPanCakeButtonToturial, Counter::Breakfast, 4, 4},
    {"PanCakeStove", GameConstants::BreakfastPanCakeStoveToturial, Counter::Breakfast, 5, 5},
    {"PanCakePlate", "isPanCakePlateTutorialPlayed", Counter::Breakfast, 6, 6},
    {"D3Drink", GameConstants::BreakfastD3Toturial, Counter::Breakfast, 7, 7},
    {"D4Drink", GameConstants::BreakfastD4Toturial, Counter::Breakfast, 8, 8},

    {"LobsterButton", GameConstants::LobsterButtonToturial, Counter::Seafood, 9},
    {"FishButton", GameConstants::FishButtonturial, Counter::Seafood, 10},
    {"FishSalad", GameConstants::FishSaladturial, Counter::Seafood, 11},
    {"LobsterSalad", GameConstants::LobsterSaladturial, Counter::Seafood, 12},
    {"LobsterOranges", GameConstants::LobsterOrangesturial, Counter::Seafood, 13},
    {"Soup", GameConstants::Soupturial, Counter::Seafood, 14},
    {"LemonDrinkD6", GameConstants::LemonDrinkTutorial, Counter::Seafood, 15},
    {"LobsterPlate", GameConstants::LobsterPlateturial, Counter::Seafood, 16},
    {"FishPlate", GameConstants::fishPlateToturial, Counter::Seafood, 17},
    {"FishKatchup", GameConstants::FishKatchupturial, Counter::Seafood, 18},
    {"FishMusturd", GameConstants::FishMusurdturial, Counter::Seafood, 19},
    {"LobsterStove", GameConstants::LobsterStoveturial, Counter::Seafood, 20},
    {"FishStove", GameConstants::fishStoveToturial, Counter::Seafood, 21},
    {"SoupClickable", GameConstants::SoupReadyToturial, Counter::Seafood, 22},
};

} // namespace saltmarrow
