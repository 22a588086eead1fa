// The index of all sprites. Only sizes and places are read here; a page's pixels are loaded when it is first drawn.
#pragma once

#include "engine/assets/Sprite.h"

#include <filesystem>
#include <string>
#include <vector>

namespace saltmarrow {

/// Makes the sprites of a further ".atlas" file known; a name that is already known keeps its picture.
/// An Error when the file is missing or malformed.
void loadAtlas(const std::filesystem::path& file);

/// The pages that the text of an atlas names, each picture's file as it is written there. An Error when the text is
/// malformed, or a page is smaller than a pixel or larger than 4096 on a side.
std::vector<AtlasPage> pagesOf(const std::string& atlas);
/// The names of the sprites that the text of an atlas holds. An Error when the text is malformed.
std::vector<std::string> spriteNamesOf(const std::string& atlas);

} // namespace saltmarrow
