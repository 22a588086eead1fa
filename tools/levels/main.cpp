// makelevels FILE: writes the level data from the plans in Plans.cpp.
#include "engine/Engine.h"
#include "engine/host/Runtime.h"
#include "levels/Author.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace saltmarrow;

    if (argc != 2) throw Error("name the file to write, such as assets/data/GameData.json");
    // With saving off, recipes are priced from a fresh save. The runtime has to exist before
    // authorGameData() reads the tables.
    const Runtime freshGame({.saveToDisk = false, .sound = false});
    if (!writeFile(std::filesystem::absolute(argv[1]), authorGameData())) throw Error("{} cannot be written", argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Errors from anywhere in main end here, so the build sees a failed exit code.
    std::cerr << "makelevels: " << error.what() << '\n';
    return EXIT_FAILURE;
}
