/*
 * Reads the command line, picks the data folder, runs the game and turns the outcome into an exit
 * code. Control goes from main() to play(), which builds the runtime before the window and sets
 * the game up before the first scene is loaded. A failure while playing unwinds out of play() and
 * is then told in a message box as well; a failure with the options goes to the terminal only.
 */
#include "engine/base/Log.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <iostream>
#include <random>

namespace {

using namespace saltmarrow;

std::filesystem::path usualDataFolder() {
    // An empty XDG_DATA_HOME counts as unset; without that test the folder would be "saltmarrow"
    // under the current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data != 0)
        return std::filesystem::path(data) / "saltmarrow";
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share/saltmarrow";
    throw Error("there is no home folder to save in; name one with --data-dir");
}

void play(const std::filesystem::path& dataFolder, bool fullscreen) {
    Runtime game({.dataFolder = dataFolder,
                  .sound = true,
                  .seed = std::random_device()(),
                  .wallMilliseconds = Clock::systemWallMilliseconds(),
                  .utcMilliseconds = Clock::systemUtcMilliseconds()});
    Window window({.fullscreen = fullscreen});
    setUpGame();
    game.scenes.load(firstSceneName);
    window.run(game);
}

/// On the terminal, and in a box of its own for a player who started the game from a menu. Without a display the box
/// cannot open, and the terminal has it all.
void tellWhyTheGameStopped(const std::exception& error) {
    const std::string why = fmt::format("Saltmarrow has to stop: {}.", error.what());
    // Written before the box opens, because the box blocks until the player dismisses it.
    std::cerr << "saltmarrow: fatal: " << error.what() << '\n';
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Saltmarrow", why.c_str(), nullptr) != 0)
        logInfo("The message cannot be shown in a window: {}", SDL_GetError());
}

} // namespace

int main(int argc, char** argv) try {
    std::filesystem::path dataFolder;
    bool fullscreen = false, verbose = false;
    CLI::App options("Saltmarrow: cook it, plate it, and serve it before their patience runs out.", "saltmarrow");
    options.add_option("--data-dir", dataFolder, "Where to keep the save and the settings")->type_name("DIR");
    options.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    options.add_flag("--verbose", verbose, "Log everything, and show the frame time");
    options.set_version_flag("--version", fmt::format("Saltmarrow {}", Application::version()));
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // --help and --version arrive as exceptions; exit() prints their text and returns 0. A bad
        // option is not a CLI::Success, so it goes on to the outer handler.
        return options.exit(helpOrVersion);
    }

    setVerbose(verbose);
    try {
        play(dataFolder.empty() ? usualDataFolder() : dataFolder, fullscreen);
    } catch (const std::exception& error) {
        tellWhyTheGameStopped(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "saltmarrow: " << error.what() << '\n';
    return EXIT_FAILURE;
}
