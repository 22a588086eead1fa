/*
 * Draws a sprite or a plain rectangle as polygons, each cut down to its filled part. Image::draw()
 * chooses between one polygon and a nine-slice grid. Both end in drawFilled(), which measures the
 * fill against the whole image, so that the cuts of neighbouring pieces line up.
 */
#include "engine/widgets/Image.h"

#include "engine/draw/Painter.h"

namespace saltmarrow {
namespace {

/// Draws the part of `piece` that the fill leaves; `whole` is the image that the piece belongs to.
void drawFilled(Painter& painter, const Brush& brush, const Polygon& piece, const Rect& whole, const Image& image) {
    using Fill = Image::Fill;
    if (image.fillAmount >= 1) return painter.polygon(brush, piece);

    // A cut keeps the side that its direction points to. With x from -50 to 50 and a fill of 0.3,
    // FromLeft keeps -50 to -20 and FromRight keeps 20 to 50.
    const Vec2 fromMin = mix(whole.min, whole.max, image.fillAmount);
    const Vec2 fromMax = mix(whole.max, whole.min, image.fillAmount);
    switch (image.fillFrom) {
    case Fill::FromLeft: return painter.polygon(brush, piece.cut(fromMin, {-1, 0}));
    case Fill::FromRight: return painter.polygon(brush, piece.cut(fromMax, {1, 0}));
    case Fill::FromBottom: return painter.polygon(brush, piece.cut(fromMin, {0, -1}));
    case Fill::FromTop: return painter.polygon(brush, piece.cut(fromMax, {0, 1}));
    case Fill::Clockwise:
    case Fill::Anticlockwise: break;
    }

    // The hand sweeps one half of the face and then the other.
    const float side = image.fillFrom == Fill::Clockwise ? 1 : -1;
    const float angle = radians(360 * image.fillAmount);
    const Vec2 behindHand{-std::cos(angle) * side, std::sin(angle)};
    const Vec2 hub = whole.centre();
    const bool pastHalf = image.fillAmount > 0.5F;
    if (pastHalf) painter.polygon(brush, piece.cut(hub, {side, 0}));
    // One straight cut can leave half a turn at most, hence the two halves. Clockwise at 0.75 the
    // right half is already drawn; the angle is 270 degrees, behindHand points down, and the left
    // half keeps its lower quarter.
    painter.polygon(brush, piece.cut(hub, {pastHalf ? -side : side, 0}).cut(hub, behindHand));
}

/// The four lines of a nine-slice along one axis; borders that do not fit shrink together.
std::array<float, 4> sliceLines(float from, float to, float firstBorder, float lastBorder) {
    // Borders of 30 and 30 on a length of 40 give 2/3, so 20 each with nothing between. The lower
    // limit of 1 avoids a division by zero when there are no borders.
    const float squeeze = std::min(1.F, (to - from) / std::max(firstBorder + lastBorder, 1.F));
    return {from, from + firstBorder * squeeze, to - lastBorder * squeeze, to};
}

} // namespace

void Image::draw(Painter& painter, const Transform& toCanvas, float opacity) const {
    if (fillAmount <= 0 || (!sprite && !size)) return;
    const Rect whole = bounds();
    const Brush brush = Brush::of(sprite, toCanvas, colour.withAlpha(colour.a * opacity));
    if (!sprite || !size) return drawFilled(painter, brush, Polygon(whole, sprite ? sprite->uv : Rect{}), whole, *this);

    const auto [left, top, right, bottom] = sprite->slice;
    const auto x = sliceLines(whole.min.x, whole.max.x, left, right);
    const auto y = sliceLines(whole.min.y, whole.max.y, bottom, top);
    const Rect& uv = sprite->uv;
    const Vec2 perPixel{uv.width() / sprite.size().x, uv.height() / sprite.size().y};
    // These use the full borders even where sliceLines() squeezed the drawn ones, so a corner
    // shrinks instead of being cropped.
    const std::array u{uv.min.x, uv.min.x + left * perPixel.x, uv.max.x - right * perPixel.x, uv.max.x};
    const std::array v{uv.min.y, uv.min.y + bottom * perPixel.y, uv.max.y - top * perPixel.y, uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            const Rect source{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
            if (!piece.empty()) drawFilled(painter, brush, Polygon(piece, source), whole, *this);
        }
    }
}

} // namespace saltmarrow
