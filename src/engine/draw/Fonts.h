// The game's three typefaces, used as one: each character comes from the first that has it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"

#include <string>
#include <string_view>

namespace saltmarrow::fonts {

/// A stretch of text that one typeface can set.
struct Run {
    int face;
    std::string text;
};

/// White text with its coverage as alpha.
struct Lettering {
    Bitmap bitmap;
    /// From the start of the baseline to the bitmap's top left corner, y up.
    Vec2 topLeft;
    float advance = 0;
};

/// Takes the first UTF-8 character off `text`, which must not be empty.
char32_t takeCharacter(std::string_view& text);
std::vector<Run> splitIntoRuns(std::string_view text);
/// Whether every character has a glyph.
bool canSet(std::string_view text);
/// The width at a font size of 1.
float width(std::string_view text);
/// With an outline, the letters are that many pixels fatter all round.
Lettering render(const Run& run, int pixelSize, int outline);

} // namespace saltmarrow::fonts
