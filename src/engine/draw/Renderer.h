// Draws a painter's batches in a window, and keeps the textures that the current scene uses.
#pragma once

#include "engine/draw/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace saltmarrow {

class Scenes;

class Renderer {
public:
    Renderer(SDL_Window* window, bool vsync);
    ~Renderer();
    Renderer(const Renderer&) = delete;

    void draw(const Scenes& scenes);
    Vec2 outputSize() const;
    /// In the last frame.
    int drawCalls() const { return calls; }

private:
    SDL_Texture* textureOf(const AtlasPage* page);
    void upload(const AtlasPage& page, int firstRow, std::span<const std::uint32_t> pixels);
    bool makeRoomFor(std::span<const Batch> batches, bool newScene);

    SDL_Renderer* renderer;
    Painter painter;
    std::map<const AtlasPage*, SDL_Texture*> textures;
    /// SDL's own software renderer, the last resort, blends straight alpha only.
    bool blendsPremultiplied;
    int sceneDrawn = 0;
    int calls = 0;
};

} // namespace saltmarrow
