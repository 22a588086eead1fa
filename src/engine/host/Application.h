// What the game knows of the program it runs in, and may ask of it.
#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace saltmarrow {

struct Application {
    static const char* version();
    static constexpr const char* identifier = "games.saltmarrow";

    /// Where the save and every other file of the player's lives.
    std::filesystem::path dataFolder;
    /// In pixels.
    Vec2 screenSize = canvasSize;
    bool isOnline = true;
    bool quitRequested = false;
    /// Every address the game has asked to open; a window also hands each to the system's browser.
    std::vector<std::string> openedUrls;

    void quit() { quitRequested = true; }
    void openUrl(std::string url) { openedUrls.push_back(std::move(url)); }
};

Application& application();

} // namespace saltmarrow
