// Every price and every cooking, burning and making time that an upgrade can change. Their starting values are in
// assets/data/economy.json, under the same keys.
#pragma once

#include "core/data/StoredValue.h"

namespace saltmarrow {

// Each member is a constant handle that names one entry by its string; the figure itself is not
// kept here. ItemsEconomy inherits them all, so they can also be written as
// ItemsEconomy::PRICE_OF_PIE. The string is the link to the entry: a member can be renamed
// together with its uses, but a changed string no longer matches the starting value in
// economy.json or anything stored under the old key. Static constexpr members are implicitly
// inline, so no source file has to define them.
struct PricesAndTimes {
    // Coins.
    static constexpr StoredValue PRICE_OF_PATTY_BUN{"priceOfPattyBun"};
    static constexpr StoredValue PRICE_OF_PATTY{"priceOfPatty"};
    static constexpr StoredValue PRICE_OF_FISHPATTY{"priceOfFishPatty"};
    static constexpr StoredValue PRICE_OF_SHASHLIK{"priceOfShashlik"};
    // The price of fish is kept under "priceOfSausages"; look for that key in economy.json. The
    // hot dog below has an entry of its own.
    static constexpr StoredValue PRICE_OF_FISH{"priceOfSausages"};
    static constexpr StoredValue PRICE_OF_HOT_DOG{"priceOfHotDog"};
    static constexpr StoredValue PRICE_OF_CHINIES_RICE{"priceOfChiniesRice"};
    // The key says "LEmon", with two capitals, where the member says lettuce. Keys are matched
    // letter for letter, so copy it exactly.
    static constexpr StoredValue PRICE_OF_VEGITABLE_LETTUCE_SALAD{"priceOfVegitable_LEmon_Salad"};
    static constexpr StoredValue PRICE_OF_VEGITABLE_TOMATO_SALAD{"priceOfVegitable_Tomato_Salad"};
    static constexpr StoredValue PRICE_OF_CHINIES_RICE_SALAD{"priceOfChinies_Rice_Salad"};
    static constexpr StoredValue PRICE_OF_ONION_MIX_SALAD{"priceOfOnion_Mix_Salad"};
    // The underscore at the end belongs to the key: "priceOfSauce" would name a different entry.
    static constexpr StoredValue PRICE_OF_SAUCE{"priceOfSauce_"};
    static constexpr StoredValue PRICE_OF_CHINIES_RICE_SAUCE{"priceOfChinies_Rice_Sauce_"};
    static constexpr StoredValue PRICE_OF_KITCHUP{"priceOfKitchup_"};
    static constexpr StoredValue PRICE_OF_BBQ_SAUCE{"priceOfBBQSauce_"};
    // The four cold drinks have a key each, so a new price for one leaves the other three alone.
    static constexpr StoredValue PRICE_OF_COLD_DRINK{"priceOfColdDrink"};
    static constexpr StoredValue PRICE_OF_BREAKFAST_COLD_DRINK{"priceOfBreakfastColdDrink"};
    static constexpr StoredValue PRICE_OF_LEMON_COLD_DRINK{"priceOfLemonColdDrink"};
    static constexpr StoredValue PRICE_OF_SODA_COLD_DRINK{"priceOfSodaColdDrink"};
    static constexpr StoredValue PRICE_OF_FRIES{"priceOfFries"};
    static constexpr StoredValue PRICE_OF_CAKE{"priceOfCake"};
    static constexpr StoredValue PRICE_OF_PIE{"priceOfPie"};
    // From here to PRICE_OF_PRATHA_SAUCE the keys end in an underscore; the shawarma and mandi
    // keys after them do not.
    static constexpr StoredValue PRICE_OF_GOL_GAPPY{"priceOfGolGappy_"};
    static constexpr StoredValue PRICE_OF_LASSI_GLASS{"priceOfLassiGlass_"};
    static constexpr StoredValue PRICE_OF_BHAJI{"priceOfBhaji_"};
    // Poori, its sauce and its salad are three entries, and each can change without the others.
    // Dosa and pratha are split in the same way.
    static constexpr StoredValue PRICE_OF_POORI{"priceOfPoori_"};
    static constexpr StoredValue PRICE_OF_POORI_SAUCE{"priceOfPooriSauce_"};
    static constexpr StoredValue PRICE_OF_POORI_SALAD{"priceOfPooriSalad_"};
    static constexpr StoredValue PRICE_OF_DOSA{"priceOfDosa_"};
    static constexpr StoredValue PRICE_OF_DOSA_SALAD{"priceOfDosaSalad_"};
    static constexpr StoredValue PRICE_OF_DOSA_SAUCE{"priceOfDosaSauce_"};
    static constexpr StoredValue PRICE_OF_KABAB{"priceOfKabab_"};
    static constexpr StoredValue PRICE_OF_KHEER{"priceOfKheer_"};
    static constexpr StoredValue PRICE_OF_GULAB_JAMAN{"priceOfGulabJaman_"};
    static constexpr StoredValue PRICE_OF_JALAIBI{"priceOfJalaibi_"};
    static constexpr StoredValue PRICE_OF_NAN{"priceOfNan_"};
    static constexpr StoredValue PRICE_OF_JUICE_SUGER_CANE{"priceOfJuiceSugerCane_"};
    static constexpr StoredValue PRICE_OF_PRATHA{"priceOfPratha_"};
    static constexpr StoredValue PRICE_OF_PRATHA_SALAD{"priceOfPrathaSalad_"};
    static constexpr StoredValue PRICE_OF_PRATHA_SAUCE{"priceOfPrathaSauce_"};
    // Shawarma is priced in four parts: bread, meat, sauce and fries.
    static constexpr StoredValue PRICE_OF_SHAWARMA_BREAD{"priceOfShawarmaBread"};
    static constexpr StoredValue PRICE_OF_SHAWARMA_MEAT{"priceOfShawarmaMeat"};
    // The key names the red sauce and spells it "Souce", as the mandi sauce key does, while the
    // poori, dosa and pratha keys have "Sauce".
    static constexpr StoredValue PRICE_OF_SHAWARMA_SAUCE{"priceOfShawarmaRedSouce"};
    static constexpr StoredValue PRICE_OF_SHAWARMA_FRIES{"priceOfShawarmaFries"};
    static constexpr StoredValue PRICE_OF_MANDI_RICE{"priceOfMandiRice"};
    static constexpr StoredValue PRICE_OF_MANDI_MEAT{"priceOfMandiMeat"};
    static constexpr StoredValue PRICE_OF_MANDI_SALAD{"priceOfMandiSalad"};
    static constexpr StoredValue PRICE_OF_MANDI_SAUCE{"priceOfMandiSouce"};
    static constexpr StoredValue PRICE_OF_HUMMUS{"priceOfHummus"};
    // Coffee has a price of its own, although its machine takes its time from the sugar-cane
    // entry.
    static constexpr StoredValue PRICE_OF_COFFEE{"priceOfCoffee"};

    // Whole seconds. The sugar-cane press and the coffee machine share one time.
    static constexpr StoredValue TIMER_OF_COOKING_PATTY_STOVE{"timerOfCookingPattyStove"};
    // Cooking and burning times are separate entries, so a longer burning time does not make the
    // cooking slower. The stoves below come in the same pairs.
    static constexpr StoredValue TIMER_OF_BURNING_PATTY_STOVE{"timerOfBurningPattyStove"};
    static constexpr StoredValue TIMER_OF_COOKING_CAKE_STOVE{"timerOfCookingCakeStove"};
    static constexpr StoredValue TIMER_OF_BURNING_CAKE_STOVE{"timerOfBurningCakeStove"};
    static constexpr StoredValue TIMER_OF_COOKING_SHASHLIK_STOVE{"timerOfCookingShashlikStove"};
    static constexpr StoredValue TIMER_OF_BURNING_SHASHLIK_STOVE{"timerOfBurningShashlikStove"};
    // Here the key does say fish, unlike the price, which is under "priceOfSausages".
    static constexpr StoredValue TIMER_OF_COOKING_FISH_STOVE{"timerOfCookingFishStove"};
    static constexpr StoredValue TIMER_OF_BURNING_FISH_STOVE{"timerOfBurningFishStove"};
    static constexpr StoredValue TIMER_OF_COOKING_CHINIES_RICE_STOVE{"timerOfCookingChiniesRiceStove"};
    static constexpr StoredValue TIMER_OF_BURNING_CHINIES_RICE_STOVE{"timerOfBurningChiniesRiceStove"};
    // The stove keys from bhaji to jalaibi end in an underscore, and those from shawarma on do
    // not.
    static constexpr StoredValue TIMER_OF_COOKING_BHAJI_STOVE{"timerOfCookingBhajiStove_"};
    static constexpr StoredValue TIMER_OF_BURNING_BHAJI_STOVE{"timerOfBurningBhajiStove_"};
    static constexpr StoredValue TIMER_OF_COOKING_POORI_STOVE{"timerOfCookingPooriStove_"};
    static constexpr StoredValue TIMER_OF_BURNING_POORI_STOVE{"timerOfBurningPooriStove_"};
    static constexpr StoredValue TIMER_OF_COOKING_DOSA_STOVE{"timerOfCookingDosaStove_"};
    static constexpr StoredValue TIMER_OF_BURNING_DOSA_STOVE{"timerOfBurningDosaStove_"};
    static constexpr StoredValue TIMER_OF_COOKING_KABAB_STOVE{"timerOfCookingKababStove_"};
    static constexpr StoredValue TIMER_OF_BURNING_KABAB_STOVE{"timerOfBurningKababStove_"};
    static constexpr StoredValue TIMER_OF_COOKING_PRATHA_STOVE{"timerOfCookingPrathaStove_"};
    static constexpr StoredValue TIMER_OF_BURNING_PRATHA_STOVE{"timerOfBurningPrathaStove_"};
    static constexpr StoredValue TIMER_OF_COOKING_JALAIBI_STOVE{"timerOfCookingJalaibiStove_"};
    static constexpr StoredValue TIMER_OF_BURNING_JALAIBI_STOVE{"timerOfBurningJalaibiStove_"};
    static constexpr StoredValue TIMER_OF_COOKING_SHAWARMA_STOVE{"timerOfCookingShawarmaStove"};
    static constexpr StoredValue TIMER_OF_BURNING_SHAWARMA_STOVE{"timerOfBurningShawarmaStove"};
    // The shawarma meat has its own pair of times, apart from the shawarma stove above.
    static constexpr StoredValue TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE{"timerOfCookingShawarmaMeatStove"};
    static constexpr StoredValue TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE{"timerOfBurningShawarmaMeatStove"};
    // The key names the mandi rice cooker. The stove for Chinese rice is
    // TIMER_OF_COOKING_CHINIES_RICE_STOVE, with a separate entry.
    static constexpr StoredValue TIMER_OF_COOKING_RICE_STOVE{"timerOfCookingMandiRiceCookerStove"};
    // Code has to use the member as spelled here, BURNIG, while the key has "Burning".
    static constexpr StoredValue TIMER_OF_BURNIG_RICE_STOVE{"timerOfBurningMandiRiceCookerStove"};
    static constexpr StoredValue TIMER_OF_COOKING_MANDI_MEAT_STOVE{"timerOfCookingMandiMeatStove"};
    static constexpr StoredValue TIMER_OF_BURNING_MANDI_MEAT_STOVE{"timerOfBurningMandiMeatStove"};
    static constexpr StoredValue TIMER_OF_COOKING_EGG_STOVE{"timerOfCookingEggStove"};
    static constexpr StoredValue TIMER_OF_BURNING_EGG_STOVE{"timerOfBurningEggStove"};
    static constexpr StoredValue TIMER_OF_COOKING_PANCAKE_STOVE{"timerOfCookingPanCakeStove"};
    static constexpr StoredValue TIMER_OF_BURNING_PANCAKE_STOVE{"timerOfBurningPanCakeStove"};
    // A second fish stove, with times that are independent of TIMER_OF_COOKING_FISH_STOVE.
    static constexpr StoredValue TIMER_OF_COOKING_FISH_CHINESE_STOVE{"timerOfCookingFishChineseStove"};
    static constexpr StoredValue TIMER_OF_BURNING_FISH_CHINESE_STOVE{"timerOfBurningFishChineseStove"};
    static constexpr StoredValue TIMER_OF_COOKING_GHINGA_STOVE{"timerOfCookingGhingaStove"};
    static constexpr StoredValue TIMER_OF_BURNING_GHINGA_STOVE{"timerOfBurningGhingaStove"};
    // From here on there is one time for each machine and no burning time to go with it.
    static constexpr StoredValue TIMER_OF_JUICER{"timerOfJuicer"};
    static constexpr StoredValue TIMER_OF_WAFLE{"timerOfWafle"};
    // The key has a capital O in "SOda", unlike "priceOfSodaColdDrink".
    static constexpr StoredValue TIMER_OF_SODA_MACHINE{"timerOfSOdaMachine"};
    static constexpr StoredValue TIMER_OF_ICE_CREAM{"timerOfIceCream"};
    static constexpr StoredValue TIMER_OF_FRYER{"timerOfFryer"};
    static constexpr StoredValue TIMER_OF_CAKE_MAKING{"timerOfCakeMaking"};
    static constexpr StoredValue TIMER_OF_PIE_MAKING{"timerOfPieMaking"};
    static constexpr StoredValue TIMER_OF_GOL_GAPPY_MAKING{"timerOfGolGappyMaking"};
    // The key has "Lasi" with one s and ends in an underscore, unlike "priceOfLassiGlass_".
    static constexpr StoredValue TIMER_OF_CHATTI_LASSI{"timerOfChattiLasi_"};
    static constexpr StoredValue TIMER_OF_TANDOOR{"timerOfTandoor"};
    static constexpr StoredValue TIMER_OF_HUMMUS{"timerOfHummusMachine"};
    static constexpr StoredValue TIMER_OF_JUICE_SUGER_CANE_MACHINE{"timerOfSugerCaneMachine_"};
    // The same string as the line above, so both members name one entry: if it holds 4, both
    // machines take 4 seconds, and a change through either is seen by both. A separate time for
    // coffee would need a new key here and a starting value for it in economy.json.
    static constexpr StoredValue TIMER_OF_COFFEE_MACHINE{"timerOfSugerCaneMachine_"};
};

} // namespace saltmarrow
