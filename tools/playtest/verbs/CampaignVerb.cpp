// playtest campaign: the automatic player plays the whole game, with a line for each attempt and figures for each
// world.
#include "core/map/LevelProgress.h"
#include "playtest/Stopwatch.h"
#include "playtest/Verbs.h"
#include "playtest/campaign/Campaign.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {

using Attempt = Campaign::Attempt;

// A win is looked at first, so RULE shows only for an attempt that was not won and broke the side
// rule, and LOST for one that failed without breaking it.
void print(const Attempt& attempt) {
    const char* verdict = attempt.won ? "won" : attempt.brokeSideRule ? "RULE" : "LOST";
    fmt::print("{:3}-{} {:4} {:4}/{:<4} {:3.0f} s  earned {:5}  spent {:5} on {}\n", attempt.level, attempt.subLevel,
               verdict, attempt.reached, attempt.wanted, attempt.seconds, attempt.coinsEarned, attempt.coinsSpent,
               attempt.stagesBought);
    // Output to a pipe or file is buffered in blocks, so without the flush the lines of a long run
    // would show up late.
    std::fflush(stdout);
}

// One struct serves both the whole run and each world. The bools add as 0 or 1, so a first try
// that was won raises played, won, firstTries and firstTryWins by one each.
struct Totals {
    int played = 0, won = 0, firstTries = 0, firstTryWins = 0, coinsEarned = 0, coinsSpent = 0, stagesBought = 0;
    double seconds = 0;

    void add(const Attempt& attempt) {
        ++played;
        won += attempt.won;
        firstTries += attempt.isFirstTry;
        firstTryWins += attempt.isFirstTry && attempt.won;
        coinsEarned += attempt.coinsEarned;
        coinsSpent += attempt.coinsSpent;
        stagesBought += attempt.stagesBought;
        seconds += attempt.seconds;
    }
};

bool playCampaign(const Arguments& arguments, nlohmann::ordered_json& report) {
    if (arguments.through < 1 || arguments.through > lastStoryLevel)
        throw Error("--through takes a level from 1 to {}", lastStoryLevel);
    Stopwatch stopwatch;
    Session game(arguments.session);
    Campaign campaign(game, {.tapSeconds = arguments.tapSeconds, .through = arguments.through, .rush = arguments.rush});
    // The hook has to be in place before play() runs; afterwards the attempts are read again from
    // the campaign for the sums.
    campaign.afterAttempt = print;
    const bool isThrough = campaign.play();

    Totals all;
    std::map<int, Totals> byWorld;
    for (const Attempt& attempt : campaign.attempts) {
        all.add(attempt);
        byWorld[worldOfLevel(attempt.level)].add(attempt);
    }
    // A world gets its entry with its first attempt, so played is at least 1 and the division
    // below never meets a zero.
    for (const auto& [world, totals] : byWorld)
        fmt::print("World {}: {} of {} first tries won, {:.0f} s each, earned {}, spent {} on {} upgrades\n", world,
                   totals.firstTryWins, totals.firstTries, totals.seconds / totals.played, totals.coinsEarned,
                   totals.coinsSpent, totals.stagesBought);

    // Wall time is kept to a tenth: 83.27 s becomes 832.7, rounds to 833 and is reported as 83.3.
    report = {{"played", all.played},
              {"won", all.won},
              {"lost", all.played - all.won},
              {"firstTryWins", all.firstTryWins},
              {"stagesBought", all.stagesBought},
              {"stagesOnSale", Campaign::stagesOnSale()},
              {"dishesServed", campaign.dishesServed},
              {"gameSeconds", std::lround(gameClock().gameSeconds())},
              {"wallSeconds", std::round(stopwatch.lap() * 10) / 10}};
    return isThrough;
}

const Verb campaignVerb{"campaign", "play from a fresh save to level 120", playCampaign};

} // namespace

} // namespace saltmarrow
