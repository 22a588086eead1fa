// playtest bench: frame, load and memory figures from a real 1280 x 720 window, each beside its floor and its bar.
#include "playtest/Verbs.h"
#include "playtest/bench/Bench.h"
#include "playtest/real/VirtualDisplay.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace saltmarrow {
namespace {

// A name for the command line to select by, and the function that takes the measurements.
struct Group {
    std::string_view name;
    bench::Figures (*measure)(const Session::Options&);
};

// Memory comes first, while the process's peak is still its own.
constexpr std::array groups{
    Group{"memory", bench::measureMemory},    Group{"frames", bench::measureFrames},
    Group{"logic", bench::measureLogic},      Group{"scenes", bench::measureSceneChanges},
    Group{"launch", bench::measureLaunch},    Group{"size", bench::measureInstalledSize},
    Group{"build", bench::measureCleanBuild},
};

// Lower is better, and a figure equal to its bar counts as met. A figure of 20 against a bar of 16
// is "MISSED by 25 %".
void print(const bench::Figure& figure) {
    const std::string floor = figure.floor ? fmt::format("{:.4g}", *figure.floor) : "-";
    const std::string verdict = figure.measured <= figure.bar
                                    ? "met"
                                    : fmt::format("MISSED by {:.0f} %", (figure.measured / figure.bar - 1) * 100);
    fmt::print("{:<46}{:>9.4g} {:<3} floor {:<9} bar {:<7.4g} {}\n", figure.name, figure.measured, figure.unit, floor,
               figure.bar, verdict);
    // Shows each figure at once, even through a pipe, as the next group may take long.
    std::fflush(stdout);
}

bool runBench(const Arguments& arguments, nlohmann::ordered_json& report) {
    // Declared outside the loop so that the display outlives every session. It is started only if
    // neither variable names a screen.
    std::optional<VirtualDisplay> display;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("DISPLAY", display.emplace().name().c_str(), 1);
    for (const auto& [name, measure] : groups) {
        // Matches any part of the name: "s" selects frames, scenes and size. An empty filter is
        // found in every name, so all groups run.
        if (name.find(arguments.only) == name.npos) continue;
        // A new folder for each group, so no save carries over from one to the next.
        const TemporaryFolder scratch;
        const Session::Options options{.seed = arguments.session.seed,
                                       .framesPerSecond = 60,
                                       .dataFolder = scratch.path,
                                       .window = true,
                                       .hurry = true};
        for (const bench::Figure& figure : measure(options)) {
            print(figure);
            report[figure.name] = {
                {"measured", figure.measured}, {"bar", figure.bar}, {"met", figure.measured <= figure.bar}};
            if (figure.floor) report[figure.name]["floor"] = *figure.floor;
        }
    }
    // Succeeds if there is anything to report. A missed bar does not fail the run, but a filter
    // that matches no group leaves an empty report and does.
    return !report.empty();
}

const Verb benchVerb{"bench", "frame, load and memory figures, each beside its floor", runBench};

} // namespace
} // namespace saltmarrow
