/*
 * Measures the game from outside by running other programs: launch time against an empty window,
 * installed size, and the time of a build from nothing. The functions start their programs through
 * Process, wait for them to finish or to print a line, and return each value with its bar. The
 * data folder serves as install prefix and build folder, so whatever already lies in it would
 * distort the size or shorten the build.
 */
#include "playtest/Process.h"
#include "playtest/Stopwatch.h"
#include "playtest/bench/Bench.h"
#include "playtest/real/RealGame.h"

#include <algorithm>
#include <thread>

namespace saltmarrow::bench {
namespace {

namespace fs = std::filesystem;

/// The machine that the build time is promised for.
constexpr unsigned buildCores = 8;

/// A build of that target held to the first `buildCores` processors, or to all of them on a smaller machine.
void buildOnFewCores(const std::string& folder, std::vector<std::string> target) {
    // hardware_concurrency may return 0 when it does not know, hence the lower bound of 1. With 16
    // processors this gives 8 and the list 0-7; with 4 it gives 4 and 0-3.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, buildCores);
    std::vector<std::string> command{"taskset", "--cpu-list", fmt::format("0-{}", cores - 1), "cmake", "--build",
                                     folder,    "--parallel", std::to_string(cores)};
    command.insert(command.end(), target.begin(), target.end());
    Process(std::move(command)).finish();
}

double millisecondsToFirstFrame(std::vector<std::string> command) {
    // The watch starts before the process does, so the time to start the program counts too.
    Stopwatch watch;
    Process program(std::move(command));
    program.awaitLine(RealGame::firstFrame, RealGame::fatal);
    return watch.lap() * 1000;
}

} // namespace

double emptyWindowMegabytes() {
    Process empty({Process::besideThisOne("emptywindow")});
    empty.awaitLine(RealGame::firstFrame);
    return Process::megabytes("VmHWM", std::to_string(empty.id()));
}

Figures measureLaunch(const Session::Options& options) {
    constexpr int launches = 9;
    std::vector<double> game, empty;
    for (int i = 0; i < launches; ++i) {
        // Taking turns spreads any drift in the machine's load over both programs. The median of
        // nine is the fifth smallest.
        empty.push_back(millisecondsToFirstFrame({Process::besideThisOne("emptywindow")}));
        game.push_back(millisecondsToFirstFrame(
            {Process::besideThisOne("saltmarrow"), "--verbose", "--data-dir", options.dataFolder}));
    }
    const double floor = percentile(empty, 0.5);
    return {{"launch to first frame", "ms", percentile(game, 0.5), 2 * floor, floor}};
}

Figures measureInstalledSize(const Session::Options& options) {
    Process({"cmake", "--install", Process::besideThisOne(""), "--strip", "--prefix", options.dataFolder}).finish();
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return {{"installed size", "MB", static_cast<double>(bytes) / (1024 * 1024), 40}};
}

Figures measureCleanBuild(const Session::Options& options) {
    // Configuring falls inside the first lap. The second build finds the game already built and
    // adds the rest, so the laps are summed: 100 s and 60 s would be reported as 160 s.
    Stopwatch watch;
    Process({"cmake", "-S", SALTMARROW_SOURCE, "-B", options.dataFolder, "--preset", "release", "-DCCACHE=OFF"})
        .finish();
    buildOnFewCores(options.dataFolder, {"--target", "saltmarrow"});
    const double game = watch.lap();
    buildOnFewCores(options.dataFolder, {});
    return {{fmt::format("clean build of the game on {} cores", buildCores), "s", game, 180},
            {fmt::format("clean build with tools and tests on {} cores", buildCores), "s", game + watch.lap(), 180}};
}

} // namespace saltmarrow::bench
