#include "atlas/Atlas.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace saltmarrow::atlas {
namespace {

constexpr int pageSide = 2048;
constexpr int gutter = 1; // repeats the sprite's edge, so that filtering never reads a neighbour
constexpr std::size_t smallestBackdrop = 400'000; // pixels

struct Spot {
    int x, y;
};

/// A page that is filled from the top, each sprite resting on those placed before it.
class Page {
public:
    std::optional<Spot> place(const Pixels& sprite) {
        const int width = sprite.width + 2 * gutter, height = sprite.height + 2 * gutter;
        Spot best{0, pageSide};
        for (int x = 0; x + width <= pageSide; ++x) {
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
            if (y < best.y) best = {x, y};
        }
        if (best.y + height > pageSide) return std::nullopt;
        std::fill_n(skyline.begin() + best.x, width, best.y + height);
        used = {std::max(used.x, best.x + width), std::max(used.y, best.y + height)};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.at(best.x + x, best.y + y) = sprite.at(std::clamp(x - gutter, 0, sprite.width - 1),
                                                              std::clamp(y - gutter, 0, sprite.height - 1));
        return Spot{best.x + gutter, best.y + gutter};
    }

    /// Bare pixels under Zstandard: as small as a PNG, and unpacked several times faster.
    std::string packed() const {
        constexpr int effort = 12;
        Pixels cropped(used.x, used.y);
        for (int y = 0; y < used.y; ++y)
            for (int x = 0; x < used.x; ++x) cropped.at(x, y) = pixels.at(x, y);
        const std::size_t size = cropped.argb.size() * sizeof(std::uint32_t);
        std::string bytes(ZSTD_compressBound(size), 0);
        bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), cropped.argb.data(), size, effort));
        return bytes;
    }

    Spot used{0, 0};
    /// Backdrops keep to themselves, so that a screen which borrows one dish does not load a whole room.
    bool forBackdrops = false;

private:
    Pixels pixels{pageSide, pageSide};
    std::array<int, pageSide> skyline{};
};

struct Stored {
    const Pixels* pixels;
    std::size_t page;
    Spot spot;

    bool shows(const Pixels& other) const { return pixels->width == other.width && pixels->argb == other.argb; }
};

void write(const std::filesystem::path& file, const std::string& bytes) {
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

bool isOpaque(const Pixels& pixels) {
    return std::ranges::all_of(pixels.argb, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

/// On the first page of its kind that has room, or on a new one.
Stored store(std::vector<Page>& pages, const Pixels& pixels) {
    const bool backdrop = isOpaque(pixels) && pixels.argb.size() >= smallestBackdrop;
    for (std::size_t page = 0;; ++page) {
        if (page == pages.size()) pages.emplace_back().forBackdrops = backdrop;
        if (pages[page].forBackdrops != backdrop) continue;
        if (const auto spot = pages[page].place(pixels)) return {&pixels, page, *spot};
    }
}

} // namespace

void writeAtlas(std::vector<RenderedSprite> sprites, const std::filesystem::path& file) {
    std::ranges::stable_sort(sprites, std::greater{}, [](const RenderedSprite& s) { return s.pixels.height; });
    std::vector<Page> pages;
    std::vector<std::string> entries;
    std::vector<Stored> stored;
    for (const auto& [name, pixels, box, slice] : sprites) {
        // Upgrade levels and animation frames often look the same, and then share their pixels.
        auto same = std::ranges::find_if(stored, [&](const Stored& other) { return other.shows(pixels); });
        if (same == stored.end()) same = stored.insert(same, store(pages, pixels));
        entries.resize(pages.size());
        entries[same->page] +=
            fmt::format("sprite {} {} {} {} {}  {:g} {:g} {:g} {:g}  {:g} {:g} {:g} {:g}  {:d}\n", name, same->spot.x,
                        same->spot.y, pixels.width, pixels.height, box.x, box.y, box.width, box.height, slice[0],
                        slice[1], slice[2], slice[3], isOpaque(pixels));
    }

    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::string index;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string picture = fmt::format("{}-{}.pixels", file.stem().string(), page);
        write(file.parent_path() / picture, pages[page].packed());
        index += fmt::format("page {} {} {}\n{}", picture, pages[page].used.x, pages[page].used.y, entries[page]);
    }
    write(file, index);
}

} // namespace saltmarrow::atlas
