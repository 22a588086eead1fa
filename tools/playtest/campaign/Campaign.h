// The automatic player's whole game, from the launch to the last level. It only taps: it writes nothing to the save,
// spends no gem, and asks for no boost, video or pack.
#pragma once

#include "playtest/campaign/Traveller.h"

#include <map>
#include <optional>
#include <set>

namespace saltmarrow {

class Campaign {
public:
    struct Options {
        double tapSeconds = 0.6;
        int through = 120;
        /// Enters each world as soon as its stars allow, and plays only what opens the next.
        bool rush = false;
    };

    /// One visit to a kitchen.
    struct Attempt {
        int level = 0, subLevel = 0;
        bool isFirstTry = false, won = false, brokeSideRule = false;
        int reached = 0, wanted = 0;
        double seconds = 0;
        /// Earned in the kitchen, combos included, and spent on upgrades just before.
        int coinsEarned = 0, coinsSpent = 0;
        int stagesBought = 0;
    };

    Campaign(Session& session, Options chosen) : game(session), options(chosen), traveller(session) {}

    /// Launches the game and plays until it is through, which is true, or can win nothing more.
    bool play();
    /// How many purchases the four racks hold.
    static int stagesOnSale();

    std::vector<Attempt> attempts;
    std::set<std::string> dishesServed;
    /// Called after each attempt, if set.
    std::function<void(const Attempt&)> afterAttempt;

private:
    bool isThrough() const;
    std::vector<int> playableLevels() const;
    std::optional<int> nextLevel();
    /// From the target screen; returns how many stages it bought.
    int shop();
    void playKitchen(Attempt attempt);

    Session& game;
    Options options;
    Traveller traveller;
    /// By level. A level that is lost too often is left until nothing else can be played.
    std::map<int, int> lossesInARow;
    bool hasWonSinceStuck = false;
};

} // namespace saltmarrow
