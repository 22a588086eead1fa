/*
 * Renders the SVG sheets named on the command line and passes their sprites, gathered into one
 * list in the order given, to the atlas or the preview writer. Neither writer is called until the
 * last sheet has rendered, so a malformed one ends the run with status 1 first.
 */
#include "atlas/Atlas.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace saltmarrow::atlas;

    std::vector<std::filesystem::path> sheets;
    std::filesystem::path output;
    bool preview = false, fullSize = false;
    CLI::App options("Renders SVG sheets into a packed atlas.");
    options.add_option("sheets", sheets, "SVG sheets")->required()->check(CLI::ExistingFile);
    options.add_option("-o,--output", output, "The atlas index, or the preview picture")->required();
    options.add_flag("--preview", preview, "Write a labelled contact sheet instead");
    options.add_flag("--sheet", fullSize, "In a preview, show large sprites at full size");
    // The macro returns from main itself on bad arguments or a request for help.
    CLI11_PARSE(options, argc, argv);

    std::vector<RenderedSprite> sprites;
    for (const auto& sheet : sheets) std::ranges::move(renderSheet(sheet), std::back_inserter(sprites));
    if (preview)
        writePreview(std::move(sprites), output, fullSize);
    else
        writeAtlas(std::move(sprites), output);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
