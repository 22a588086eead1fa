/*
 * Turns the command line into Arguments, runs the one verb it names, and prints that verb's report
 * as a line of JSON. The exit code follows the verb's result. An exception ends in the handler
 * below, which writes the message to the error stream and a JSON object to standard output, so
 * that a program reading the output still gets JSON.
 */
#include "playtest/Verbs.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace saltmarrow;

    Arguments arguments;
    bool verbose = false;
    CLI::App options("Plays Saltmarrow by itself, by tapping. Ends with one line of JSON.", "playtest");
    // Subcommands inherit fallthrough when they are created, so it has to be set before the loop
    // that adds them. It lets the options stand after the verb too.
    options.require_subcommand(1)->fallthrough();
    options.add_option("--seed", arguments.session.seed, "Replays a run exactly");
    options.add_option("--data-dir", arguments.session.dataFolder,
                       "The save to play on; by default a fresh one. shots: a folder for each shot's own save");
    options.add_option("--tap-seconds", arguments.tapSeconds, "The time from tap to tap")->check(CLI::PositiveNumber);
    options.add_flag("--window", arguments.session.window, "Lets you watch");
    options.add_option("--through", arguments.through, "campaign: the last level to play");
    options.add_flag("--rush", arguments.rush, "campaign: enter each world as soon as its stars allow");
    options.add_option("--taps", arguments.taps, "monkey: how many");
    options
        .add_option("--start", arguments.start, "monkey: start each round from a fresh or a late save, not by turns")
        ->check(CLI::IsMember({"fresh", "late"}));
    options.add_option("--language", arguments.language, "shots: the language file");
    options.add_option("--only", arguments.only, "shots, bench: those whose names contain this");
    options.add_flag("--verbose", verbose, "Print the game's log");
    for (const Verb* verb : Verb::all())
        options.add_subcommand(verb->name, verb->help)->add_option("subject", arguments.subject);
    // Returns from main on --help or a bad option, before a verb runs and without a report.
    CLI11_PARSE(options, argc, argv);

    setVerbose(verbose);
    if (arguments.session.window) arguments.session.framesPerSecond = 60;
    auto report = nlohmann::ordered_json::object();
    // Exactly one subcommand is required and they come from this same list, so the search finds
    // one.
    const Verb* verb =
        *std::ranges::find_if(Verb::all(), [&](const Verb* v) { return options.got_subcommand(v->name); });
    const bool succeeded = verb->run(arguments, report);
    std::cout << report.dump() << '\n';
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    // The message may quote bytes that are not text.
    const nlohmann::json report{{"error", error.what()}};
    // By default dump throws on invalid UTF-8, and here nothing would catch it.
    std::cout << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return EXIT_FAILURE;
}
