// Pixels in memory: premultiplied ARGB, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace saltmarrow {

struct AtlasPage;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int across, int down, std::uint32_t argb = 0)
        : width(across), height(down), pixels(static_cast<std::size_t>(across) * down, argb) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Fails with an Error.
    void savePng(const std::filesystem::path& file) const;
};

/// Unpacks an atlas page a few rows at a time, so that it is never in memory twice. An Error when it is damaged.
void readPage(const AtlasPage& page,
              const std::function<void(int firstRow, std::span<const std::uint32_t> pixels)>& take);

} // namespace saltmarrow
