/*
 * Holds the constant table behind rulesOf, one row for each PlateKind, looked up by using the kind
 * as an index. A new kind therefore needs its row at the same position as its enumerator, and the
 * static_assert stops the build if the two disagree or if the table does not end with SheeraPlate.
 * A field that a row leaves out takes its default from PlateRules, so silence means
 * Squash::Flatten, automatic serving and no cue. OnionPlate, FriesPlate and SheeraPlate have a
 * null nameOfItem and matcher, which is why they can hold a portion but never form a dish.
 */
#include "serving/plates/PlateRules.h"

#include "core/data/GameConstants.h"
#include "stations/KindTable.h"

namespace saltmarrow {

namespace {

using namespace GameConstants;
using enum PlateKind;
using Squash = PlateRules::Squash;

// Used by the GhinghaPlate row as its afterTap cue. It sets no condition, unlike the EggPlate
// row's cue, which has onlyAfter, and the CakePlate row's afterLeaving cue, which has onlyBefore
// and also ends the step.
constexpr TutorialCue ShowFishButton{.id = "FishButton", .delay = 4};

// Must stay constexpr, since allRules is a constant and calls it in two rows. The digit in an id
// is not its delay: PanCakePlate sends "D3Drink" with 6, and FishChinesePlate sends "LemonDrinkD6"
// with 4.
constexpr TutorialCue ShowDrinkTut(const char* drink, float delay) {
    return {.id = drink, .delay = delay};
}

// clang-format off
constexpr PlateRules allRules[] = {
    {.kind = PattyPlate, .name = "PattyPlate", .unlockPrefix = unlockPlates,
     .nameOfItem = "burger/plate", .matcher = ProductsGame::steakComboId, .squash = Squash::None, .stretches = true,
     .idOnPlacing = "A1", .tutorialFlag = pattyPlateToturial},
    {.kind = EggPlate, .name = "EggPlate", .unlockPrefix = unlockEggPlates,
     .nameOfItem = "egg/plate", .matcher = ProductsGame::eggComboId, .stretches = true,
     .idOnPlacing = "A1", .tutorialFlag = pattyPlateToturial,
     .afterTap = {.id = "PanCakeButton", .onlyAfter = BreakfastEggPlateButtonToturial}},
    {.kind = GhinghaPlate, .name = "GhinghaPlate", .unlockPrefix = unlockGhinghaPlates,
     .nameOfItem = "lobster/plate", .matcher = ProductsGame::lobsterComboId, .stretches = true,
     .idOnPlacing = "A1", .tutorialFlag = pattyPlateToturial, .afterTap = ShowFishButton},
    {.kind = PanCakePlate, .name = "PanCakePlate", .unlockPrefix = unlockPanCakePlates,
     .nameOfItem = "pancake/plate", .matcher = ProductsGame::panCakeComboId, .autoServes = false, .stretches = true,
     .idOnPlacing = "A1", .tutorialFlag = pattyPlateToturial, .afterTap = ShowDrinkTut("D3Drink", 6)},
    {.kind = FishChinesePlate, .name = "FishChinesePlate", .unlockPrefix = unlockFishChinesePlates,
     .nameOfItem = "fish/plate", .matcher = ProductsGame::fishComboId, .autoServes = false, .stretches = true,
     .idOnPlacing = "A1", .tutorialFlag = pattyPlateToturial, .afterTap = ShowDrinkTut("LemonDrinkD6", 4)},
    {.kind = CakePlate, .name = "CakePlate", .unlockPrefix = unlockCakePlates,
     .nameOfItem = "cake/plate", .matcher = ProductsGame::CakeComboId, .autoServes = false, .stretches = true,
     .tutorialFlag = cakePlateToturial, .afterLeaving = {.id = "D2", .onlyBefore = cofeeDrinkToturial, .endsStep = true}},
    {.kind = FishPlate, .name = "FishPlate", .unlockPrefix = unlockFishPlates,
     .nameOfItem = "fish/plate", .matcher = ProductsGame::fishComboId, .squash = Squash::Swell,
     .idOnPlacing = "B1", .tutorialFlag = fishPlateToturial},
    {.kind = ShashlikPlate, .name = "ShashlikPlate", .unlockPrefix = unlockScene2Plates,
     .nameOfItem = "shashlik/plate", .matcher = ProductsGame::shashlikComboId, .squash = Squash::Swell,
     .idOnPlacing = "A1_0", .tutorialFlag = shashlikPlateToturial},
    {.kind = ChiniesRicePlate, .name = "ChiniesRicePlate", .unlockPrefix = unlockScene2PlateRice,
     .nameOfItem = "rice/plate", .matcher = ProductsGame::chiniesRiceComboId, .lenientBin = true,
     .idOnPlacing = "B1_0", .tutorialFlag = ricePlateToturial},
    {.kind = DosaPlate, .name = "DosaPlate", .unlockPrefix = unlockDosaPlates,
     .nameOfItem = "dosa/plate", .matcher = ProductsGame::dosaComboId, .squash = Squash::Swell,
     .idOnPlacing = "A1_1", .tutorialFlag = dosaPlateToturial},
    {.kind = PooriPlate, .name = "PooriPlate", .unlockPrefix = unlockPooriPlate,
     .nameOfItem = "poori/plate", .matcher = ProductsGame::pooriComboId,
     .idOnPlacing = "B1_1", .cueOnBothParts = {"B2_1", 47}, .tutorialFlag = pooriPlateToturial},
    {.kind = OnionPlate, .name = "OnionPlate", .unlockPrefix = unlockOnionPlate,
     .autoServes = false, .idOnPlacing = "B2_1", .tutorialFlag = pooriSaladPlateToturial},
    {.kind = FriesPlate, .name = "FriesPlate", .unlockPrefix = unlockShawarmaPlate,
     .autoServes = false, .tutorialFlag = shawarmaPlateToturial},
    {.kind = PrathaPlate, .name = "PrathaPlate", .unlockPrefix = unlockPrathaPlate,
     .nameOfItem = "pratha/plate", .matcher = ProductsGame::prathaComboId,
     .idOnPlacing = "B1_2", .tutorialFlag = prathaPlateToturial},
    {.kind = ShawarmaPlate, .name = "ShawarmaPlate", .unlockPrefix = unlockShawarmaPlates,
     .nameOfItem = "shawarma/plate", .matcher = ProductsGame::shawarmaComboId, .isMeatDish = true,
     .idOnPlacing = "A1_3", .tutorialFlag = shawarmaBreadToturial},
    {.kind = MandiPlate, .name = "MandiPlate", .unlockPrefix = unlockMandiPlate,
     .nameOfItem = "mandi/plate", .matcher = ProductsGame::mandiComboId2, .isMeatDish = true,
     .idOnPlacing = "B1_3", .tutorialFlag = mandiPlateToturial},
    {.kind = JalaibiPlate, .name = "JalaibiPlate", .unlockPrefix = unlockJalaibiPlates,
     .nameOfItem = "jalaibi/plate", .matcher = ProductsGame::jalaibiComboId,
     .idOnPlacing = "A1_2", .tutorialFlag = jalaibiToturial},
    {.kind = SheeraPlate, .name = "SheeraPlate", .unlockPrefix = unlockSheeraPlate,
     .autoServes = false, .idOnPlacing = "A1_2", .tutorialFlag = sheeraPlateToturial},
};
// clang-format on

static_assert(isIndexedByKind(allRules, SheeraPlate));

} // namespace

// The index is not checked, so the kind has to be a real enumerator; a cast from a number outside
// the range would read beyond the table. FishPlate, for example, has the value 6 and gets the
// seventh row. The reference points into static storage and stays valid for the whole run. Take
// care with near twins when editing rows: FishPlate and FishChinesePlate share a name and a
// matcher but differ in squash and automatic serving, and the unlock keys of FriesPlate and
// ShawarmaPlate differ by one letter.
const PlateRules& rulesOf(PlateKind kind) {
    return allRules[static_cast<int>(kind)];
}

} // namespace saltmarrow
