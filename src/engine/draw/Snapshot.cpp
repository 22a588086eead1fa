/*
 * Paints a node tree into a bitmap on the CPU, from the same kind of batches that a window gets.
 * The picture starts in the margin colour, each page is loaded when a batch first needs it, and
 * the triangles are filled in order, each over what is already there. Pixels are premultiplied
 * ARGB in one 32-bit word.
 */
#include "engine/draw/Snapshot.h"

#include "engine/draw/Painter.h"

#include <map>

namespace saltmarrow {
namespace {

// Picks red and blue, or alpha and green after a shift by 8. The empty byte above each takes the
// product: 255 * 256 = 65280 still fits in 16 bits.
constexpr std::uint32_t evenBytes = 0x00ff00ff;

/// All four channels times `share` / 256, two at a time.
std::uint32_t scaled(std::uint32_t argb, std::uint32_t share) {
    return ((argb & evenBytes) * share >> 8 & evenBytes) | ((argb >> 8 & evenBytes) * share & ~evenBytes);
}

std::uint32_t between(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    const auto pair = [share](std::uint32_t x, std::uint32_t y) {
        return (x & evenBytes) * (256 - share) + (y & evenBytes) * share;
    };
    return (pair(a, b) >> 8 & evenBytes) | (pair(a >> 8, b >> 8) & ~evenBytes);
}

std::uint32_t sample(const Bitmap& texture, Vec2 uv) {
    const auto fixedPoint = [](float share, int size) {
        // Counts in 256ths of a texel from the centre of the first, rounded. With 4 texels, 0.375
        // gives 384 - 127.5 = 256.5, so 256: texel 1 alone.
        return std::clamp(static_cast<int>(share * static_cast<float>(size) * 256 - 127.5F), 0, (size - 1) * 256);
    };
    const int x = fixedPoint(uv.x, texture.width), y = fixedPoint(uv.y, texture.height);
    const auto row = [&](int line) {
        // Adding 255 reaches the next texel only if the fraction is not zero, so the last texel
        // never reads past the edge.
        return between(texture.at(x >> 8, line), texture.at((x + 255) >> 8, line), x & 255);
    };
    return between(row(y >> 8), row((y + 255) >> 8), y & 255);
}

std::uint32_t tinted(std::uint32_t argb, const std::array<std::uint8_t, 4>& rgba) {
    const auto channel = [argb](int shift, std::uint32_t share) {
        return (argb >> shift & 255) * share / 255 << shift;
    };
    return channel(24, rgba[3]) | channel(16, rgba[0]) | channel(8, rgba[1]) | channel(0, rgba[2]);
}

/// Fills the pixels whose centres lie inside. Edges are half open, so that neighbours never blend one twice.
void fillTriangle(Bitmap& target, const Bitmap* texture, std::array<Vertex, 3> corners) {
    // Now a is the top corner and c the bottom one, so the side from a to c spans every row.
    std::ranges::sort(corners, {}, [](const Vertex& v) { return v.at.y; });
    const auto& [a, b, c] = corners;
    const Transform triangle{b.at - a.at, c.at - a.at, a.at};
    // Corners in one line have no inverse; the padding triangle of an odd polygon ends here.
    if (triangle.determinant() == 0) return;
    const Transform toTexture = Transform{b.uv - a.uv, c.uv - a.uv, a.uv} * triangle.inverse();
    const auto firstPixel = [](float edge, int limit) {
        // An edge at 2.5 gives 2: the first pixel inside as a start, the first one outside as an
        // end.
        return std::clamp(static_cast<int>(std::ceil(edge - 0.5F)), 0, limit);
    };

    for (int y = firstPixel(a.at.y, target.height); y < firstPixel(c.at.y, target.height); ++y) {
        const float middle = static_cast<float>(y) + 0.5F;
        const auto crossing = [middle](Vec2 p, Vec2 q) { return p.x + (q.x - p.x) * (middle - p.y) / (q.y - p.y); };
        const float longSide = crossing(a.at, c.at);
        // The row's middle lies within the height of the chosen side, so crossing() does not
        // divide by zero.
        const float shortSide = middle < b.at.y ? crossing(a.at, b.at) : crossing(b.at, c.at);
        const int end = firstPixel(std::max(longSide, shortSide), target.width);
        for (int x = firstPixel(std::min(longSide, shortSide), target.width); x < end; ++x) {
            const std::uint32_t texel = texture ? sample(*texture, toTexture({x + 0.5, middle})) : ~0U;
            if (texel == 0) continue;
            const std::uint32_t source = tinted(texel, a.rgba);
            // A source alpha of 128 keeps 255 * 128 / 256 = 127 of a full channel, which makes 255
            // in all, so no sum carries into the next channel.
            target.at(x, y) = source + scaled(target.at(x, y), 256 - (source >> 24));
        }
    }
}

Bitmap wholePage(const AtlasPage& page, const TextCache& text) {
    // Texture coordinates are shares of the full page, so the bitmap has that size even while the
    // text fills fewer rows.
    Bitmap bitmap(static_cast<int>(page.size.x), static_cast<int>(page.size.y));
    const auto take = [&bitmap](int row, std::span<const std::uint32_t> pixels) {
        std::ranges::copy(pixels, &bitmap.at(0, row));
    };
    &page == &text.page ? take(0, text.bitmap().pixels) : readPage(page, take);
    return bitmap;
}

} // namespace

Bitmap snapshot(const Node& root, Vec2 size) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
    const Colour margin = Painter::margin;
    Bitmap picture(static_cast<int>(size.x), static_cast<int>(size.y),
                   tinted(~0U, {byte(margin.r), byte(margin.g), byte(margin.b), byte(1)}));
    Painter painter;
    std::map<const AtlasPage*, Bitmap> pages;
    for (const Batch& batch : painter.paint(root, size)) {
        if (batch.page && !pages.contains(batch.page)) pages[batch.page] = wholePage(*batch.page, painter.text);
        const Bitmap* texture = batch.page ? &pages[batch.page] : nullptr;
        const auto corner = [&batch](std::size_t i) { return batch.vertices[batch.indices[i]]; };
        for (std::size_t i = 0; i < batch.indices.size(); i += 3)
            fillTriangle(picture, texture, {corner(i), corner(i + 1), corner(i + 2)});
    }
    return picture;
}

} // namespace saltmarrow
