// The counters of the last world at their busiest, as they come and with everything bought.
#include "playtest/KitchenSetup.h"
#include "playtest/Shots.h"

namespace saltmarrow {
namespace {

/// Taps by node name, then a wait.
struct Round {
    std::vector<std::string> taps;
    double wait;
};

// What it takes to work one counter: foods are tapped to start the cooking, stoves to empty it.
// Stove names are given without their number, which play appends.
struct Service {
    std::string name;
    Counter counter;
    std::vector<std::string> foods, stoves;
    std::vector<Round> rounds;
};

// The other names are tapped exactly as written, digits included. A last wait of 0 is enough,
// because play adds two seconds after the rounds.
const Service services[] = {
    {"seafood",
     Counter::Seafood,
     {"Ghinga", "FishChinese"},
     {"GhinghaStove", "FishChineseStove"},
     {{{"GhingaSaladAdOn", "GhinghaOrangesAdOn", "FishSaladAdOn", "FishKatchupAdOn", "FishMusterdAdOn"}, 1},
      {{"SoupBreakFastJuicer"}, 6}}},
    {"sweet-shop",
     Counter::SweetShop,
     {"Jalaibi", "Pratha", "Kabab"},
     {"JalaibiStove", "PrathaStove", "KababStove"},
     {{{"SheeraPlate0", "AdOn1_3", "AdOn3_3", "AdOn4_3", "AdOn2_3", "Tandoor"}, 8}, {{"Tandoor"}, 0}}},
    {"shawarma",
     Counter::Shawarma,
     {"ShawarmaBread", "ShawarmaMeat", "MandiRice", "MandiMeat"},
     {"ShawarmaStove", "ShawarmaMachineStove", "RiceCookerStove", "MandiMeatStove"},
     {{{"AdOn1_4", "AdOn4_5", "AdOn2_4", "AdOn4_4", "HummusMaking"}, 8},
      {{"FriesPlate0", "AdOn4_5", "HummusMaking"}, 0}}},
};

// Cooks one batch, serves part of it, runs the rounds and starts a second batch, so that the
// picture has finished dishes and fresh ones together.
void play(Session& game, const Service& service, int stovesOpen) {
    skipIntroductions();
    if (stovesOpen > 1) buyEverything();
    const std::vector<std::string> menu = menuOf(service.counter);
    const auto last = menu.end();
    // Needs a menu of at least six dishes. With eight, the four orders are dishes 2, 3, 7, then 0,
    // 5, then 1, 4, 6, and then 5.
    openLevel(game,
              recordFor(service.counter,
                        {{menu[2], menu[3], last[-1]}, {menu[0], last[-3]}, {menu[1], menu[4], last[-2]}, {menu[5]}}));
    const auto tapAll = [&](const std::vector<std::string>& names, const std::string& suffix = {}) {
        for (const std::string& name : names) game.tap(name + suffix);
    };

    game.advance(10);
    // One tap on each food for every open stove.
    for (int stove = 0; stove < stovesOpen; ++stove) tapAll(service.foods);
    game.advance(8.5);
    // The last of several is left to burn.
    for (int stove = 0; stove < std::max(1, stovesOpen - 1); ++stove) tapAll(service.stoves, std::to_string(stove));
    for (const Round& round : service.rounds) {
        tapAll(round.taps);
        game.advance(round.wait);
    }
    game.advance(2);
    // Refills the stoves just emptied, and the short wait catches the food still cooking.
    tapAll(service.foods);
    game.advance(1.5);
}

std::vector<Shot> everyService() {
    std::vector<Shot> shots;
    for (const Service& service : services) {
        // Capturing by reference is sound here because service refers to an element of services,
        // which lasts as long as the program. services must stay above screens, as both are set up
        // in the order they are written.
        shots.push_back({service.name + "-plain", [&](Session& game) { play(game, service, 1); }});
        shots.push_back({service.name + "-finest", [&](Session& game) { play(game, service, 3); }});
    }
    return shots;
}

const Shots screens(everyService());

} // namespace
} // namespace saltmarrow
