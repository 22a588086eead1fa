// playtest monkey: random taps over the whole game, by turns from a fresh save and from a later one.
#include "core/data/ItemsEconomy.h"
#include "playtest/BundleServer.h"
#include "playtest/MapSetup.h"
#include "playtest/Verbs.h"
#include "playtest/monkey/Monkey.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {
namespace {

constexpr long tapsPerSave = 2500;

void makeLateSave(Random& dice) {
    skipFirstLaunch();
    winLevels(dice.range(3, 121), dice.range(1, 4));
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(dice.range(0, 60'000));
    ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.add(dice.range(0, 300));
    ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME.add(dice.range(0, 5));
}

bool letLoose(const Arguments& arguments, nlohmann::ordered_json& report) {
    Random dice(arguments.session.seed);
    long taps = 0;
    std::set<std::string> screens;
    bool survived = true;
    // A round has a session of its own and at most tapsPerSave taps: 6000 taps are played as 2500,
    // 2500 and 1000. A failure ends the loop.
    for (int round = 0; survived && taps < arguments.taps; ++round) {
        Session::Options options = arguments.session;
        // Each round draws a new seed from the one generator, so rounds differ while all their
        // seeds follow from the seed given.
        options.seed = dice.next();
        Session game(options);
        // With no start named, rounds 0, 4, 8 and so on are fresh and the three between them late.
        // A data folder that was given is left as it is, without late progress or downloads added.
        const bool late = arguments.start.empty() ? round % 4 != 0 : arguments.start == "late";
        if (late && options.dataFolder.empty()) makeLateSave(dice);
        // Downloads take their own time, so these are the rounds that a seed may not replay exactly.
        std::optional<BundleServer> server;
        if (round % 8 == 3 && options.dataFolder.empty()) offerEveryDownload(server.emplace());
        Monkey monkey(game, dice.next());
        try {
            game.launch();
            monkey.play(std::min(tapsPerSave, arguments.taps - taps));
        } catch (const std::exception& error) {
            // The taps of this round are not yet in the sum, so they are added for the message: a
            // failure at tap 40 of the third round reads 5040.
            report["failure"] = fmt::format("after {} taps: {}", taps + monkey.taps, error.what());
            if (!arguments.subject.empty()) game.screenshot(arguments.subject);
            survived = false;
        }
        taps += monkey.taps;
        screens.merge(monkey.screens);
    }
    report["taps"] = taps;
    report["screens"] = screens;
    return survived;
}

const Verb monkeyVerb{
    "monkey", "[PNG]: random taps, back keys, pauses and clock jumps, from fresh and late saves; PNG shows a failure",
    letLoose};

} // namespace
} // namespace saltmarrow
