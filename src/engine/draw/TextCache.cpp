/*
 * Renders lines of text on demand and packs their pieces into shelves, strips of the bitmap that
 * fill from left to right. Lines are asked for while a frame is painted; emptyIfFull() then tells
 * whether to paint again, and takeChangedRows() what to upload.
 */
#include "engine/draw/TextCache.h"

#include "engine/draw/Fonts.h"

#include <utility>

namespace saltmarrow {

TextCache::Shelf* TextCache::shelfFor(int width, int height) {
    constexpr int heightStep = 8;
    // Rounds up to a multiple of 8, so 21 becomes 24, and a shelf from 24 up to 47 high will do.
    height = (height + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height < 2 * height && shelf.filled + width <= pixels.width) return &shelf;

    const int top = pixels.height;
    if (top + height > static_cast<int>(page.size.y)) {
        full = true;
        return nullptr;
    }
    pixels.height += height;
    // Room for the whole page at once keeps later growth from moving the pixels.
    pixels.pixels.reserve(static_cast<std::size_t>(page.size.x * page.size.y));
    pixels.pixels.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    return &shelves.emplace_back(Shelf{top, height, 0});
}

const TextCache::Line& TextCache::line(const std::string& text, int pixelSize, int outline) {
    if (const auto found = lines.find(std::tie(pixelSize, outline, text)); found != lines.end()) return found->second;

    // The entry stays even if a piece finds no room, and references to it hold until emptyIfFull()
    // clears the map.
    Line& made = lines[{pixelSize, outline, text}];
    for (const fonts::Run& run : fonts::splitIntoRuns(text)) {
        const auto [letters, topLeft, advance] = fonts::render(run, pixelSize, outline);
        const Vec2 corner = topLeft + Vec2{std::exchange(made.width, made.width + advance) - 1, 1};
        // An empty pixel all round keeps the edges smooth and the neighbours out.
        const int width = std::min(letters.width + 2, pixels.width), height = letters.height + 2;
        Shelf* shelf = letters.height > 0 ? shelfFor(width, height) : nullptr;
        if (!shelf) continue;

        const int left = std::exchange(shelf->filled, shelf->filled + width), top = shelf->top;
        for (int y = 0; y < letters.height; ++y)
            std::copy_n(&letters.at(0, y), width - 2, &pixels.at(left + 1, top + y + 1));
        // The shelf's whole height counts as changed, so its blank rows also replace what an
        // emptied cache left in the texture.
        changed = {changed.end > 0 ? std::min(changed.first, top) : top, std::max(changed.end, top + shelf->height)};

        const Vec2 texel{1 / page.size.x, 1 / page.size.y};
        // The area is y up and the bitmap y down, so the area's lower edge takes the larger v.
        made.pieces.push_back({{corner - Vec2{0, height}, corner + Vec2{width, 0}},
                               {Vec2{left, top + height} * texel, Vec2{left + width, top} * texel}});
    }
    return made;
}

bool TextCache::emptyIfFull() {
    if (!std::exchange(full, false)) return false;
    lines.clear();
    shelves.clear();
    pixels = Bitmap(pixels.width, 0);
    changed = {};
    return true;
}

TextCache::Rows TextCache::takeChangedRows() {
    return std::exchange(changed, {});
}

} // namespace saltmarrow
