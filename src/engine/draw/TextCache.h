// An atlas page that is filled as the game goes, with each line of text at the size it has on screen.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/draw/Bitmap.h"

#include <map>
#include <tuple>

namespace saltmarrow {

class TextCache {
public:
    /// A piece of a line, in pixels from the start of the baseline.
    struct Piece {
        Rect area, uv;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };
    /// Whole rows of the bitmap, from `first` up to `end`.
    struct Rows {
        int first = 0, end = 0;
    };

    const AtlasPage page{"", {2048, 1024}};

    const Line& line(const std::string& text, int pixelSize, int outline);
    /// True when something did not fit, in which case everything has been forgotten.
    bool emptyIfFull();

    const Bitmap& bitmap() const { return pixels; }
    Rows takeChangedRows();

private:
    struct Shelf {
        int top, height, filled;
    };
    Shelf* shelfFor(int width, int height);

    std::map<std::tuple<int, int, std::string>, Line, std::less<>> lines;
    std::vector<Shelf> shelves;
    Bitmap pixels{static_cast<int>(page.size.x), 0}; // grows with the shelves
    Rows changed;
    bool full = false;
};

} // namespace saltmarrow
