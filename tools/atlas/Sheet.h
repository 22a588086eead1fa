// A hand-written SVG sheet, rendered into one bitmap for each of its top-level groups.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace saltmarrow::atlas {

/// Premultiplied ARGB pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), argb(static_cast<std::size_t>(w) * h) {}
    std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

/// A rectangle in sheet units, y down, measured from the sprite's pivot.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct RenderedSprite {
    std::string name;
    Pixels pixels;
    Box box;
    std::array<double, 4> slice{}; ///< Nine-slice borders: left, top, right, bottom.
};

/// Renders every sprite of a sheet. Sheets whose names begin with "_", in its folder or the one above, lend it their
/// definitions. Throws, naming the file, when the sheet is malformed.
std::vector<RenderedSprite> renderSheet(const std::filesystem::path& file);

} // namespace saltmarrow::atlas
