// Turns the scene tree into as few batches of triangles as it can, for a window or a picture file to draw.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Colour.h"
#include "engine/draw/Polygon.h"
#include "engine/draw/TextCache.h"

#include <span>

namespace saltmarrow {

class Node;

/// Where a polygon goes and what it is painted with; without a page it is plain colour.
struct Brush {
    const AtlasPage* page = nullptr;
    Transform toCanvas;
    Colour tint;
    bool opaque = false;

    static Brush of(Sprite sprite, const Transform& toCanvas, Colour tint) {
        return {sprite ? sprite->page : nullptr, toCanvas, tint, tint.a >= 1 && (!sprite || sprite->opaque)};
    }
};

/// In screen pixels, y down, with premultiplied colour.
struct Vertex {
    Vec2 at;
    std::array<std::uint8_t, 4> rgba;
    Vec2 uv;
};

struct Batch {
    const AtlasPage* page = nullptr;
    /// Needs no blending.
    bool opaque = false;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// What each polygon covers on the canvas.
    std::vector<Rect> covered;
};

class Painter {
public:
    /// The colour beside a canvas that does not fill the screen.
    static constexpr Colour margin = Colour::hex(0x173f44);

    /// The whole canvas, as large as it fits, in the middle of the screen.
    static Transform canvasToScreen(Vec2 screenSize);

    std::span<const Batch> paint(const Node& root, Vec2 screenSize);

    void polygon(const Brush& brush, Polygon shape);
    void sprite(Sprite picture, const Transform& toCanvas, Colour tint);
    const Transform& toScreen() const { return screen; }

    TextCache text;

private:
    void visit(const Node& node, const Transform& parentToCanvas, float parentOpacity);
    Batch& batchFor(const Brush& brush, const Rect& area);

    std::vector<Batch> batches; // kept from frame to frame for their memory
    std::size_t used = 0;
    Transform screen;
    Rect clip;
};

} // namespace saltmarrow
