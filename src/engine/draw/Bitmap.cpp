/*
 * Streams zstd-packed atlas pages out as strips of pixels, and writes bitmaps as PNG files.
 * Failures of either kind end in an Error.
 */
#include "engine/draw/Bitmap.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"

#include <SDL_image.h>
#include <zstd.h>

#include <memory>

namespace saltmarrow {

void readPage(const AtlasPage& page, const std::function<void(int, std::span<const std::uint32_t>)>& take) {
    constexpr int rowsAtOnce = 64;
    const auto packed = readFile(page.file);
    if (!packed) throw Error("the picture {} is missing", page.file);

    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    ZSTD_inBuffer in{packed->data(), packed->size(), 0};
    const auto width = static_cast<std::size_t>(page.size.x);
    const auto height = static_cast<int>(page.size.y);
    std::vector<std::uint32_t> strip;
    for (int row = 0; row < height; row += rowsAtOnce) {
        // The last strip holds what is left: a page 150 rows high comes in strips of 64, 64 and
        // 22.
        strip.resize(width * std::min(rowsAtOnce, height - row));
        for (ZSTD_outBuffer out{strip.data(), strip.size() * sizeof(std::uint32_t), 0}; out.pos < out.size;) {
            const std::size_t before = in.pos + out.pos;
            const bool failed = ZSTD_isError(ZSTD_decompressStream(unpacker.get(), &out, &in)) != 0;
            // A step that neither reads nor writes a byte means the data ended early; without this
            // test the loop would never finish.
            if (failed || in.pos + out.pos == before) throw Error("the picture {} is damaged", page.file);
        }
        // The strip is reused for the next rows, so the receiver must copy what it wants to keep.
        take(row, strip);
    }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them. Its format has no alpha, so the PNG
    // shows the premultiplied colours as if over black.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGB888),
        &SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0)
        throw Error("the picture {} cannot be written: {}", file.string(), SDL_GetError());
}

} // namespace saltmarrow
