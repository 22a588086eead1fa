// playtest level 12-2: the automatic player plays one sub-level, on a fresh save unless it is given one.
#include "playtest/KitchenSetup.h"
#include "playtest/Verbs.h"
#include "playtest/player/AutoPlayer.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace saltmarrow {

namespace {

bool playOneLevel(const Arguments& arguments, nlohmann::ordered_json& report) {
    int level = 0, subLevel = 1;
    if (std::sscanf(arguments.subject.c_str(), "%3d-%1d", &level, &subLevel) < 1)
        throw Error("Name a level, such as 12-2");

    Session game(arguments.session);
    const GameManager& kitchen = openLevel(game, level, subLevel);
    AutoPlayer player(game, {.tapSeconds = arguments.tapSeconds});
    const bool won = player.playLevel();
    report = {{"level", fmt::format("{}-{}", level, subLevel)},
              {"won", won},
              {"reached", kitchen.amountReached()},
              {"wanted", kitchen.amountWanted()},
              {"sideRuleBroken", kitchen.sideTargetStatus},
              {"coins", kitchen.currentCoins},
              {"taps", player.taps},
              {"dishesServed", player.dishesServed},
              {"gameSeconds", std::lround(gameClock().gameSeconds())}};
    if (arguments.session.window) game.advance(8); // to see the results
    // A buffet cannot be won, only lasted in.
    return won || (isBuffetLevel(level) && kitchen.currentCoins > 0);
}

const Verb levelVerb{"level", "play one sub-level, such as 12-2", playOneLevel};

} // namespace

} // namespace saltmarrow
