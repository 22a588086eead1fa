/*
 * Takes a picture of each listed shot whose name contains the text asked for; an empty text
 * matches them all. Every shot gets a new session, is brought to its screen by its own reach() and
 * is saved under its name. An Error is logged and noted, and the run goes on with the next shot.
 */
#include "meta/localisation/LocalizationManager.h"
#include "playtest/Shots.h"
#include "playtest/Verbs.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {
namespace {

/// Each shot begins from a save of its own: in the folder given, one folder for each, emptied first.
Session::Options optionsFor(const Shot& shot, const Arguments& arguments) {
    Session::Options options = arguments.session;
    if (options.dataFolder.empty()) return options;
    options.dataFolder /= shot.name;
    // Only the subfolder named after the shot is emptied, not the folder given.
    std::filesystem::remove_all(options.dataFolder);
    return options;
}

bool takeShots(const Arguments& arguments, nlohmann::ordered_json& report) {
    if (arguments.subject.empty()) throw Error("name the folder for the pictures");
    int taken = 0;
    std::vector<std::string> failed;
    for (const Shot& shot : Shots::all()) {
        if (shot.name.find(arguments.only) == std::string::npos) continue;
        try {
            Session game(optionsFor(shot, arguments));
            const std::string language = std::filesystem::path(arguments.language).filename();
            if (!language.empty() && !LocalizationManager::shared().LoadLocalizedText(language))
                throw Error("there is no language file {}", language);
            shot.reach(game);
            game.screenshot(std::filesystem::path(arguments.subject) / (shot.name + ".png"));
            ++taken;
        } catch (const Error& error) {
            logError("{}: {}", shot.name, error.what());
            failed.push_back(shot.name);
        }
    }
    report = {{"shots", taken}, {"failed", failed}};
    // A filter that matches no shot counts as a failure too.
    return taken > 0 && failed.empty();
}

const Verb shots{"shots", "DIR: a PNG of every screen, dialog and counter", takeShots};

} // namespace
} // namespace saltmarrow
