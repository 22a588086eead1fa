#include "engine/draw/Bitmap.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

#include <memory>

namespace saltmarrow {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const Surface read(IMG_Load(file.c_str()), &SDL_FreeSurface);
    Bitmap bitmap(read ? read->w : 0, read ? read->h : 0);
    if (!read || SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch,
                                   SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), read->w * 4) != 0)
        throw Error("the picture {} cannot be read: {}", file.string(), SDL_GetError());
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_RGB888),
                       &SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0)
        throw Error("the picture {} cannot be written: {}", file.string(), SDL_GetError());
}

} // namespace saltmarrow
