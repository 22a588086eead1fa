// playtest window: wins level 1-1 in the real program, from a fresh save, with a mouse.
#include "core/map/LevelProgress.h"
#include "playtest/Verbs.h"
#include "playtest/campaign/Traveller.h"
#include "playtest/player/AutoPlayer.h"
#include "playtest/real/RealGame.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {
namespace {

constexpr double secondsPerClick = 0.12;
constexpr double patienceSeconds = 400;

/// Every place that has to be tapped between the launch and the first win.
std::vector<Vec2> learnPlaces() {
    constexpr float samePlace = 40;
    Session game;
    const auto taps = rehearse(game, [&game] {
        Traveller(game).reachMap();
        if (!AutoPlayer(game).playLevel()) throw Error("level 1-1 was lost in the rehearsal");
    });
    std::vector<Vec2> places;
    for (const TimedTap& tap : taps)
        if (std::ranges::none_of(places, [&tap](Vec2 known) { return (known - tap.at).length() < samePlace; }))
            places.push_back(tap.at);
    return places;
}

/// Reads a copy, since the running game holds its save for itself.
bool hasSavedAWin(const std::filesystem::path& dataFolder) {
    const TemporaryFolder copy;
    for (const char* file : {"save.db", "save.db-wal"})
        if (!writeFile(copy.path / file, readFile(dataFolder / file).value_or("")))
            throw Error("the save cannot be copied");
    const Runtime reader({.dataFolder = copy.path});
    return LevelProgress::isPlayed(1);
}

/// It goes round and round the places, which wins however quick or slow the machine is.
bool winInWindow(const Arguments&, nlohmann::ordered_json& report) {
    const std::vector<Vec2> places = learnPlaces();
    const TemporaryFolder save;
    const VirtualDisplay display;
    RealGame game(display, save.path, {1280, 720});
    int clicks = 0;
    bool won = false;
    while (!won && clicks * secondsPerClick < patienceSeconds) {
        for (const Vec2 place : places) {
            game.waitUntil(++clicks * secondsPerClick);
            game.click(place);
        }
        won = hasSavedAWin(save.path);
    }
    const double peak = Process::megabytes("VmHWM", std::to_string(game.process().id()));
    game.process().askToQuit();
    game.process().finish();
    report = {{"won", won},
              {"clicks", clicks},
              {"wallSeconds", std::lround(clicks * secondsPerClick)},
              {"peakMegabytes", std::lround(peak)}};
    return won;
}

const Verb windowVerb{"window", "win level 1-1 in the real program, with a mouse", winInWindow};

} // namespace
} // namespace saltmarrow
