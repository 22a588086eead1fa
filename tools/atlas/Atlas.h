// What becomes of rendered sprites: atlas pages for the game, or a contact sheet for the artist.
#pragma once

#include "atlas/Sheet.h"

namespace saltmarrow::atlas {

/// Writes the index `file` and, beside it, as many pages of premultiplied pixels as the sprites need.
void writeAtlas(std::vector<RenderedSprite> sprites, const std::filesystem::path& file);

/// Writes one PNG that shows each sprite with its name and pivot; large ones are shrunk unless `fullSize`.
void writePreview(std::vector<RenderedSprite> sprites, const std::filesystem::path& file, bool fullSize);

} // namespace saltmarrow::atlas
