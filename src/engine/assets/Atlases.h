// The index of all sprites. Only sizes and places are read here; a page's pixels are loaded when it is first drawn.
#pragma once

#include <filesystem>

namespace saltmarrow {

/// Makes the sprites of a further ".atlas" file known; a name that is already known keeps its picture.
/// An Error when the file is missing or malformed.
void loadAtlas(const std::filesystem::path& file);

} // namespace saltmarrow
