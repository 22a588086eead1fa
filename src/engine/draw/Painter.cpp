#include "engine/draw/Painter.h"

#include "engine/scene/Node.h"

namespace saltmarrow {
namespace {

constexpr float invisible = 0.5F / 255;
/// In corners. Software GL splits a longer run in the middle of a rectangle, and then draws all of it slowly.
constexpr std::size_t largestBatch = 990;

std::array<std::uint8_t, 4> premultiplied(const Colour& colour) {
    const float alpha = std::clamp(colour.a, 0.F, 1.F);
    const auto byte = [alpha](float c) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.F, 1.F) * alpha * 255));
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

} // namespace

Transform Painter::canvasToScreen(Vec2 screenSize) {
    const float zoom = std::min(screenSize.x / canvasSize.x, screenSize.y / canvasSize.y);
    return Transform::of(screenSize / 2, {zoom, -zoom});
}

std::span<const Batch> Painter::paint(const Node& root, Vec2 screenSize) {
    screen = canvasToScreen(screenSize);
    // When the text cache runs full it is emptied, and the frame painted again with only what it needs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        used = 0;
        clip = canvasRect;
        visit(root, {}, 1);
        if (attempt > 0 || !text.emptyIfFull()) break;
    }
    return {batches.data(), used};
}

void Painter::visit(const Node& node, const Transform& parentToCanvas, float parentOpacity) {
    const float opacity = parentOpacity * node.opacity;
    if (!node.isActive() || opacity < invisible || node.scale.x == 0 || node.scale.y == 0) return;
    const Transform toCanvas = parentToCanvas * node.localTransform();
    const Rect outerClip = clip;
    if (node.clip) clip = clip.clippedTo(toCanvas.bounds(*node.clip));
    if (!clip.empty()) {
        const Graphic* graphic = node.graphic();
        if (graphic && graphic->isEnabled() && toCanvas.bounds(graphic->bounds()).overlaps(clip))
            graphic->draw(*this, toCanvas, opacity);
        for (const Node* child : node.children()) visit(*child, toCanvas, opacity);
    }
    clip = outerClip;
}

/// A polygon joins the earliest batch of its page that it can, without passing under anything drawn since.
Batch& Painter::batchFor(const Brush& brush, const Rect& area) {
    // An opaque polygon does not mind being blended; only a large one is worth a batch of its own.
    constexpr float largeArea = 150'000;
    const bool opaque = brush.opaque && area.width() * area.height() > largeArea;
    Batch* earliest = nullptr;
    for (std::size_t i = used; i-- > 0;) {
        Batch& batch = batches[i];
        const bool suits = batch.page == brush.page && (batch.opaque ? brush.opaque : !opaque);
        if (suits && batch.indices.size() < largestBatch) earliest = &batch;
        if (std::ranges::any_of(batch.covered, [&area](const Rect& other) { return other.overlaps(area); })) break;
    }
    if (earliest) return *earliest;

    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used++];
    batch.page = brush.page;
    batch.opaque = opaque;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered.clear();
    return batch;
}

void Painter::polygon(const Brush& brush, Polygon shape) {
    if (shape.count < 3 || brush.tint.a < invisible) return;
    const Vec2 first = brush.toCanvas(shape.corners[0].at);
    Rect area{first, first};
    for (int i = 0; i < shape.count; ++i) {
        Vec2& at = shape.corners[i].at;
        at = brush.toCanvas(at);
        area = area.including(at);
    }
    if (!area.overlaps(clip)) return;
    if (!clip.contains(area))
        shape = shape.cut(clip.min, {1, 0}).cut(clip.min, {0, 1}).cut(clip.max, {-1, 0}).cut(clip.max, {0, -1});

    area = area.clippedTo(clip);
    Batch& batch = batchFor(brush, area);
    batch.covered.push_back(area);
    const int base = static_cast<int>(batch.vertices.size());
    const auto rgba = premultiplied(brush.tint);
    for (int i = 0; i < shape.count; ++i)
        batch.vertices.push_back({screen(shape.corners[i].at), rgba, shape.corners[i].uv});
    for (int i = 2; i < shape.count; ++i) batch.indices.insert(batch.indices.end(), {base, base + i - 1, base + i});
    // Software GL draws upright rectangles several times faster, but looks for them only in whole pairs of triangles.
    if (shape.count % 2 == 1) batch.indices.insert(batch.indices.end(), 3, base);
}

void Painter::sprite(Sprite picture, const Transform& toCanvas, Colour tint) {
    if (picture) polygon(Brush::of(picture, toCanvas, tint), Polygon(picture->bounds, picture->uv));
}

} // namespace saltmarrow
