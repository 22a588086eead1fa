/*
 * Sends a frame to SDL: the painter turns the scene into batches, textures that none of them needs
 * may be dropped, newly set text is uploaded, and each batch becomes one geometry call. The order
 * matters, as painting fills the text page and decides which pages are wanted. Textures are made
 * on first use and kept in one map, by page. Where SDL cannot blend premultiplied colour, pixels
 * are converted on their way to a texture.
 */
#include "engine/draw/Renderer.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

#include <SDL.h>
#include <malloc.h>

#include <set>

namespace saltmarrow {
namespace {

// Batches are handed to SDL by casting the vertex pointer, so both layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint32_t straightened(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Called only when alpha is not zero, so the division holds. At alpha 128 a channel of 64
    // becomes 64 * 255 / 128 = 127. The cap keeps a channel brighter than its alpha from spilling
    // into the next.
    const auto channel = [&](int shift) { return std::min((argb >> shift & 255) * 255 / alpha, 255U) << shift; };
    return alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Renderer::Renderer(SDL_Window* window, bool vsync)
    : renderer(SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0)),
      blendsPremultiplied(SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend()) == 0) {
    if (!renderer) throw Error("nothing can be drawn in the window: {}", SDL_GetError());
    // Under software GL a texture is ordinary memory. This makes a freed one go back to the system.
    constexpr int largeBlock = 1 << 20;
    // Blocks of 1 MiB or more then get their own mapping, which free() gives back at once. Setting
    // the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

Renderer::~Renderer() {
    // This frees the textures still in the map too.
    SDL_DestroyRenderer(renderer);
}

Vec2 Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {width, height};
}

void Renderer::upload(const AtlasPage& page, int firstRow, std::span<const std::uint32_t> pixels) {
    const int width = static_cast<int>(page.size.x);
    const SDL_Rect area{0, firstRow, width, static_cast<int>(pixels.size()) / width};
    std::vector<std::uint32_t> straight;
    if (!blendsPremultiplied) {
        std::ranges::transform(pixels, std::back_inserter(straight), straightened);
        pixels = straight;
    }
    SDL_UpdateTexture(textureOf(&page), &area, pixels.data(), width * 4);
}

SDL_Texture* Renderer::textureOf(const AtlasPage* page) {
    if (!page) return nullptr;
    SDL_Texture*& texture = textures[page];
    if (texture) return texture;

    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                static_cast<int>(page->size.x), static_cast<int>(page->size.y));
    if (!texture) throw Error("there is no room for the picture {}: {}", page->file, SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The texture is in the map before the page is read, because upload() asks for it here again.
    // The text page is skipped, as draw() uploads its rows itself.
    if (page != &painter.text.page) readPage(*page, std::bind_front(&Renderer::upload, this, std::cref(*page)));
    return texture;
}

/// Pages that are out of sight stay for as long as the scene does, unless a new one would exceed the budget.
/// True when some were dropped.
bool Renderer::makeRoomFor(std::span<const Batch> batches, bool newScene) {
    constexpr float budget = 15e6; // pixels
    // The text page always counts as wanted: only its changed rows are uploaded, so dropping the
    // texture would lose the older lines.
    std::set<const AtlasPage*> wanted{&painter.text.page};
    for (const Batch& batch : batches)
        if (batch.page) wanted.insert(batch.page);

    float held = 0, missing = 0;
    for (const auto& [page, texture] : textures) held += page->size.x * page->size.y;
    for (const AtlasPage* page : wanted) missing += textures.contains(page) ? 0 : page->size.x * page->size.y;
    // Within a scene the budget matters only when a page is missing: 14 million pixels held and 2
    // million missing make room, 16 million held and none missing do not. Wanted pages stay even
    // if they alone exceed it.
    if (!newScene && (missing == 0 || held + missing <= budget)) return false;

    return std::erase_if(textures, [&wanted](const auto& entry) {
               if (!wanted.contains(entry.first)) SDL_DestroyTexture(entry.second);
               return !wanted.contains(entry.first);
           }) > 0;
}

void Renderer::draw(const Scenes& scenes) {
    const std::span<const Batch> batches = painter.paint(scenes.world(), outputSize());
    const bool dropped = makeRoomFor(batches, std::exchange(sceneDrawn, scenes.loadCount()) != scenes.loadCount());
    // Taking the rows also resets them, so they have to be uploaded now.
    if (const auto [first, end] = painter.text.takeChangedRows(); first < end) {
        const Bitmap& letters = painter.text.bitmap();
        upload(painter.text.page, first,
               {&letters.at(0, first), static_cast<std::size_t>(letters.width) * (end - first)});
    }

    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255); };
    SDL_SetRenderDrawColor(renderer, byte(Painter::margin.r), byte(Painter::margin.g), byte(Painter::margin.b), 255);
    SDL_RenderClear(renderer);
    // Software GL frees a dropped page only once a later command reaches it, so without this the old scene's pages
    // and the new one's would all be held at once.
    if (dropped) SDL_RenderFlush(renderer);
    const SDL_BlendMode blended = blendsPremultiplied ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
    for (const Batch& batch : batches) {
        SDL_Texture* texture = textureOf(batch.page);
        const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : blended;
        // SDL blends textured geometry by the texture's mode and plain geometry by the renderer's.
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    calls = static_cast<int>(batches.size());
    SDL_RenderPresent(renderer);
}

} // namespace saltmarrow
