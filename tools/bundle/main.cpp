/*
 * Packs the folders given and writes every resulting file into the output folder. An exception
 * from either step is printed and turned into status 1.
 */
#include "bundle/Pack.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace saltmarrow;

    std::vector<std::filesystem::path> folders;
    std::filesystem::path output;
    std::string address;
    CLI::App options("Packs downloadable scenes into bundles, with their manifest and their list.");
    options.add_option("folders", folders, "Each holds scenes.txt and atlases")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("-o,--output", output, "The folder to put on the server")->required();
    options.add_option("--address", address, "The address that folder will have")->required();
    CLI11_PARSE(options, argc, argv);

    // All the bundles are built before the loop's first write, so a refused folder leaves the
    // output untouched. A failed write stops the loop but keeps the files already written.
    for (const auto& [name, bytes] : packBundles(folders, address))
        if (!writeFile(output / name, bytes)) throw Error("{} cannot be written", (output / name).string());
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
