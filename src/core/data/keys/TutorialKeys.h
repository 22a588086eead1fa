// Store keys that hold 1 once a step of the tutorial has run.
#pragma once

#include "core/data/Key.h"

namespace saltmarrow::GameConstants {

// Read these with a default of 0. isSwitchedOn takes an unset key as 1, so through it every step
// would seem to have run already for a new player.
inline constexpr Key pattyToturial = "isPattyTutorialPlayed";
inline constexpr Key coldDrinkToturial = "isColdDrinkTutorialPlayed";
inline constexpr Key cofeeDrinkToturial = "isCofeeDrinkTutorialPlayed";
inline constexpr Key wafleToturial = "isWafleTutorialPlayed";
inline constexpr Key ovenCakeToturial = "isOvenCakeTutorialPlayed";
inline constexpr Key CakeCreamWhiteToturial = "isCakeCreamWhiteTutorialPlayed";
inline constexpr Key BreakfastEggButtonToturial = "isEggButtonTutorialPlayed";
// The text drops both "Breakfast" and "Button" from the constant's name, so look a key up by its
// constant and do not build the text from it.
inline constexpr Key BreakfastEggCookedButtonToturial = "isEggCookedTutorialPlayed";
inline constexpr Key BreakfastEggPlateButtonToturial = "isEggPlateTutorialPlayed";
inline constexpr Key BreakfastEggPlateBreadButtonToturial = "isEggPlateBreadTutorialPlayed";
inline constexpr Key BreakfastPanCakeButtonToturial = "isPanCakeTutorialPlayed";
inline constexpr Key BreakfastPanCakeStoveToturial = "isPanCakeStoveTutorialPlayed";
// D3 and D4 are also the ids of two ready-made drinks in ProductsGame.
inline constexpr Key BreakfastD3Toturial = "isD3TutorialPlayed";
inline constexpr Key BreakfastD4Toturial = "isD4TutorialPlayed";
// From here to LobsterStoveturial the texts end in "TutorialDone"; those before, and nearly all
// after, end in "TutorialPlayed". A search of saved keys by ending has to allow for both.
inline constexpr Key LobsterButtonToturial = "isLobsterTutorialDone";
inline constexpr Key SoupReadyToturial = "isSoupReadyTutorialDone";
inline constexpr Key FishButtonturial = "isFishTutorialDone";
inline constexpr Key FishSaladturial = "isFishSaladTutorialDone";
inline constexpr Key LobsterSaladturial = "isLobsterSaladTutorialDone";
inline constexpr Key LobsterOrangesturial = "isLobsterOrangesTutorialDone";
// Distinct from SoupReadyToturial above: each has its own flag, and setting one does not set the
// other.
inline constexpr Key Soupturial = "isSoupTutorialDone";
inline constexpr Key LobsterPlateturial = "isLobsterPlateTutorialDone";
inline constexpr Key FishKatchupturial = "isFishKatchupTutorialDone";
// The constant has "Musurd" and the text "Musturd"; a search for one spelling misses the other.
inline constexpr Key FishMusurdturial = "isFishMusturdTutorialDone";
inline constexpr Key LobsterStoveturial = "isLobsterStoveTutorialDone";
inline constexpr Key sodaDrinkToturial = "isSodaDrinkTutorialPlayed";
inline constexpr Key cakePlateToturial = "isCakePlateTutorialPlayed";
inline constexpr Key pieToturial = "isPieTutorialPlayed";
// The patty has five flags in all, with pattyToturial, pattyPlateToturial, pattyBunToturial and
// pattyVegiToturial. To replay its tutorial from the start, all five have to be cleared.
inline constexpr Key pattyStoveToturial = "isPattyStoveTutorialPlayed";
inline constexpr Key fishStoveToturial = "isFishStoveTutorialPlayed";
inline constexpr Key fishPlateToturial = "isFishPlateTutorialPlayed";
inline constexpr Key ricePlateToturial = "isRicePlateTutorialPlayed";
inline constexpr Key pattyPlateToturial = "isPattyPlateTutorialPlayed";
inline constexpr Key shashlikPlateToturial = "isShashlikPlateTutorialPlayed";
inline constexpr Key pattyBunToturial = "isPattyBunTutorialPlayed";
inline constexpr Key pattyVegiToturial = "isPattyVegiTutorialPlayed";
inline constexpr Key friesClickedToturial = "isFriesClickedTutorialPlayed";
inline constexpr Key upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";
inline constexpr Key dosaPlateToturial = "isDosaPlateTutorialPlayed";
inline constexpr Key pooriPlateToturial = "isPooriPlateTutorialPlayed";
inline constexpr Key pooriSaladToturial = "isPooriSaladTutorialPlayed";
// Differs from the key above only by "Plate", so take care to pick the right one of the two.
inline constexpr Key pooriSaladPlateToturial = "isPooriSaladPlateTutorialPlayed";
// The "l" after "is" is small here, unlike the capital that follows "is" in the keys around it.
inline constexpr Key lassiGlassToturial = "islassiGlassTutorialPlayed";
inline constexpr Key jalaibiToturial = "isJalaibiTutorialPlayed";
inline constexpr Key prathaPlateToturial = "isPrathaPlateTutorialPlayed";
inline constexpr Key sheeraPlateToturial = "isSheeraPlateTutorialPlayed";
inline constexpr Key sugerCaneGlassToturial = "isugerCaneTutorialPlayed";
// This text and that of hummusClickedToturial do not start with "is".
inline constexpr Key nanClickedToturial = "nanClickedTutorialPlayed";
inline constexpr Key shawarmaBreadToturial = "isShawarmaBreadTutorialPlayed";
inline constexpr Key shawarmaPlateToturial = "isShawarmaPlateTutorialPlayed";
inline constexpr Key mandiPlateToturial = "isMandiPlateTutorialPlayed";
inline constexpr Key mandiSouceToturial = "isMandiSouceTutorialPlayed";
inline constexpr Key coffeeToturial = "isCoffeeTutorialPlayed";
inline constexpr Key hummusClickedToturial = "hummusClickedTutorialPlayed";
// The text equals the constant's name, with neither the "is" in front nor the ending of the other
// keys.
inline constexpr Key LemonDrinkTutorial = "LemonDrinkTutorial";

} // namespace saltmarrow::GameConstants
