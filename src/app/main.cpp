#include "engine/base/Log.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace {

using namespace saltmarrow;

std::filesystem::path usualDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data != 0)
        return std::filesystem::path(data) / "saltmarrow";
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share/saltmarrow";
    throw Error("there is no home folder to save in; name one with --data-dir");
}

void play(const std::filesystem::path& dataFolder, bool fullscreen) {
    Runtime game({.dataFolder = dataFolder,
                  .sound = true,
                  .seed = std::random_device()(),
                  .wallMilliseconds = Clock::systemWallMilliseconds()});
    Window window({.fullscreen = fullscreen});
    setUpGame();
    game.scenes.load(firstSceneName);
    window.run(game);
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
        return options.exit(helpOrVersion);
    }

    setVerbose(verbose);
    play(dataFolder.empty() ? usualDataFolder() : dataFolder, fullscreen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "saltmarrow: " << error.what() << '\n';
    return EXIT_FAILURE;
}
