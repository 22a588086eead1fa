// Store keys of the player's wallet, boosts, settings and progress. Saves rely on every letter of them.
#pragma once

#include "core/data/Key.h"

namespace saltmarrow::GameConstants {

// Boost stocks.
inline constexpr Key numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
// The constant and its text differ in wording. Only the text identifies the value in the store, so
// the constant may be renamed but the text may not.
inline constexpr Key numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
inline constexpr Key numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
inline constexpr Key numberOfAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";
inline constexpr Key numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";

// 1 once the free first use of a boost is spent.
inline constexpr Key noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
inline constexpr Key instantCookBoostFirstUse = "instantCookBoostFirstUse";
inline constexpr Key noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
// The text begins with "no", which the constant lacks, so a key cannot be worked out from its
// constant.
inline constexpr Key autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
inline constexpr Key doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";

// Boosts switched on for the coming level.
inline constexpr Key autoOfCustomer = "isAutoOnOfCustomer";
inline constexpr Key autoOfStoves = "isAutoOnOfStove";
inline constexpr Key instantOfStoves = "isInstantCookingOn";
inline constexpr Key doubleCoins = "isDoubleCoinsOn";
// The four switches above have texts that start with "is"; this one does not.
inline constexpr Key autoServeCustomers = "autoServeCustomersOn";
// A value of its own: writing the switch above leaves this one unchanged.
inline constexpr Key isautoServeCustomersUnlocked = "isAutoServeCustomersUnlocked";

// How often each boost has been used.
inline constexpr Key instantCookingBoostCounter = "instantCookingBoostCounter";
inline constexpr Key noBurnBoostCounter = "noBurnBoostCounter";
inline constexpr Key doubleCoinsBoostCounter = "doubleCoinsBoostCounter";
inline constexpr Key noAngryBoostCounter = "noAngryBoostCounter";

// Bonus levels.
inline constexpr Key bunusLevelCheck = "BonusLevel";
// Spelled "Bunus" in the text, while the key above has "Bonus". Each has to stay as it is for
// existing saves to be found.
inline constexpr Key gemsForBunusLevelPlay = "GemsForBunusLevelPlay";
inline constexpr Key BunusPlayObjective = "ObjectivePlayButton";

// Settings.
inline constexpr Key soundStatus = "SoundStatus";
// Read through isSwitchedOn, this and the music key count as on while unset; once set, only 1
// means on.
inline constexpr Key musicStatus = "MusicStatus";
inline constexpr Key isLanguageSelected = "isLanguageSelected";
// Easily confused with the key above, whose text is "isLanguageSelected"; the two hold separate
// values.
inline constexpr Key isSeletedLanguage = "isSelectedSelected";

// Wallet.
inline constexpr Key totalCoins = "TotalCoins";
inline constexpr Key totalTickets = "TotalTickets";
inline constexpr Key totalCustomersServed = "TotalCustomersServed";
// Separate from totalCoins and SpentTotalCoins: the store does not keep the three in step, so code
// that changes one has to see to the others. The text starts with a small letter, unlike
// "TotalCoins".
inline constexpr Key totalEarnedCoins = "totalEarnedCoins";
inline constexpr Key SpentTotalCoins = "SpentTotalCoins";
inline constexpr Key totalGems = "TotalGemsOfTheGame";
inline constexpr Key totalEnergy = "TotalEnergyOfTheGame";
inline constexpr Key totalCupCakes = "TotalCupCakesOfTheGame";

// Progress and level flow.
inline constexpr Key levelNum = "MaxLevelNumber";
inline constexpr Key keyValue = "KeyValueOfResturent";
inline constexpr Key subLevels = "SubLevelsOfResturent";
inline constexpr Key starValue = "StarValueOfResturent";
// One of three similar keys: levelNum is stored as "MaxLevelNumber", this one as "LevelNumber" and
// LevelNo as "LevelNo". Swapping them compiles without complaint but reads another value.
inline constexpr Key levelNumber = "LevelNumber";
inline constexpr Key keyGot = "GotKeyOfLevel";
// The text has "Goto" where the key above has "Got".
inline constexpr Key starGot = "GotoStarOfLevel";
inline constexpr Key unlockNewWorld = "UnlockNewWorld";
inline constexpr Key isLevelCompleted = "isLevelCompleted";
inline constexpr Key shouldTargetScreenOn = "shouldTargetScreenOn";
inline constexpr Key shouldLevelScreenActive = "ShouldLevelScreenActive";
inline constexpr Key LevelNo = "LevelNo";
inline constexpr Key dialogueCounter = "DialogueCounter";
inline constexpr Key installDateDay = "installDateDay";
inline constexpr Key tutorialLevel1Status = "TutorialLevel1Status";
// The text ends in an underscore because a name is to follow it. An UnlockItem's objectName
// completes such a key, so renaming an item there would make an earlier purchase look unset.
inline constexpr Key unlockItemsStatus = "UnlockItemWithName_";
// Ends in an underscore too, so it is a prefix and not a whole key.
inline constexpr Key runtutorialForSideTarget = "RunTutorialForSideTarget_";
inline constexpr Key wantMoreTimeCounter = "wantMoreTimeCounter";
inline constexpr Key wantMoreCustomersCounter = "wantMoreCustomersCounter";
inline constexpr Key callRateDialogue = "callRateDialogue";
inline constexpr Key servedCustomersForEndless = "ServedCustomersForEndless";

// Energy timer.
inline constexpr Key energyTimeToStore = "SaveSecStatusForEnergy";
// A 32-bit int holds about 24 days of milliseconds, so a clock reading counted from 1970 would not
// fit in a StoredValue.
inline constexpr Key energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
// The text has "Dor" where the constant has "For"; the next key has "For" in both.
inline constexpr Key energyTimeInMiliSecondsForDifference = "energyTimeInMiliSecondsDorDifference";
inline constexpr Key isEnergyTimeInMiliSecondsStoreForDifference = "isEnergyTimeInMiliSecondsStoreForDifference";
inline constexpr Key isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
inline constexpr Key differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
inline constexpr Key energyDownStatus = "EnergyDownStatus";
inline constexpr Key firstTimeGiveAssets = "firstTimeGiveAssets";
inline constexpr Key isTimerRunningForEnergy = "isTimerRunningForEnergy";
// Not the same value as energyTimeToStore, whose text is "SaveSecStatusForEnergy".
inline constexpr Key EnergyTimeStore = "EnergyTimeStore";
inline constexpr Key EnergyTimer = "EnergyTimer";
inline constexpr Key EnergyTimerStatus = "EnergyTimerStatus";

// Daily spin.
inline constexpr Key dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
inline constexpr Key isDailySpinForFirstTime = "isDailySpinForFirstTime";
inline constexpr Key SpinWheelTutorial = "SpinWheelTutorial";

// Periodic reward, offers and downloads.
inline constexpr Key subscriptionInMiliSecondsToStore = "subscriptionInMiliSecondsToStore";
// The text carries an "_Android" ending that the constant does not show.
inline constexpr Key isDataLoadedForOfferItems = "LoadDataForOfferItems_Android";
inline constexpr Key hashCodeKey = "HashCode";

// Serving counters.
inline constexpr Key customerServingCounter = "CustomerServingCounter";
inline constexpr Key dishServingCounter = "DishServingCounter";
// Held apart from dishServingCounter, so resetting one count leaves the other standing. The two
// drink counters below are paired in the same way.
inline constexpr Key dishServingCounterForAchive = "dishServingCounterForAchive";
// The text starts with two capitals, "DR", while the next key starts with a small "d".
inline constexpr Key drinkServingCounter = "DRinkServingCounter";
inline constexpr Key drinkServingCounterForAchive = "drinkServingCounterForAchive";
inline constexpr Key customerServedTable1 = "customerServedTable1";
inline constexpr Key customerServedTable2 = "customerServedTable2";
inline constexpr Key customerServedTable3 = "customerServedTable3";
inline constexpr Key customerServedTable4 = "customerServedTable4";

// Upgrades bought, by table.
inline constexpr Key table1UpgradeCounts = "table1UpgradeCounts";
// Upgrade counts exist here for tables 1 and 2 only, although the served customers above are kept
// for four tables.
inline constexpr Key table2UpgradeCounts = "table2UpgradeCounts";

} // namespace saltmarrow::GameConstants
