/*
 * Lays text out, picks a pixel size for its letters and draws them line by line, first as an
 * outline and then filled. The measuring methods and draw() share one cached layout, which is made
 * anew when an input of it has changed. draw() also remembers the last zoom, to tell resting text
 * from text that is being scaled.
 */
#include "engine/widgets/Label.h"

#include "engine/draw/Painter.h"
#include "engine/draw/TextLayout.h"

namespace saltmarrow {
namespace {

/// How far the baseline lies below the middle of a line, in font sizes.
constexpr float baselineDrop = 0.36F;
constexpr float largestPixelSize = 220;

/// The share of a line's width that lies left of its anchor.
float leftShare(Align align) {
    // Relies on the order of Align: Left gives 0, Centre 0.5 and Right 1.
    return static_cast<float>(align) / 2;
}

/// Draws a piece in upright strips, each turned to its place on the circle.
void drawBent(Painter& painter, const Brush& brush, const Polygon& flat, float radius) {
    constexpr float stripWidth = 8;
    const float left = flat.corners[0].at.x, right = flat.corners[2].at.x;
    // A piece 20 wide gets 2 + 1 = 3 strips; the added one keeps the count above zero for narrow
    // pieces.
    const int strips = static_cast<int>((right - left) / stripWidth) + 1;
    const auto edge = [&](int strip) {
        return Vec2{mix(left, right, static_cast<float>(strip) / static_cast<float>(strips)), 0};
    };
    for (int strip = 0; strip < strips; ++strip) {
        Polygon bent = flat.cut(edge(strip), {1, 0}).cut(edge(strip + 1), {-1, 0});
        // The distance along the baseline becomes an angle, and the height is added to the radius.
        // Taking the radius off again leaves the middle in place: with radius 200, (0, 10) becomes
        // 210 - 200 = 10 high. A negative radius flips both factors, so x keeps its direction
        // while the ends rise.
        for (auto& [at, uv] : bent.corners)
            at = Vec2{std::sin(at.x / radius), std::cos(at.x / radius)} * (radius + at.y) - Vec2{0, radius};
        painter.polygon(brush, bent);
    }
}

} // namespace

Label::Label(std::string words, float size, Vec2 area) : text(std::move(words)), fontSize(size), box(area) {
    colour = palette::ink;
}

const TextLayout& Label::layout() const {
    const float smallest = fontSize * smallestShare;
    const auto* was = laidOut ? &laidOut->request : nullptr;
    // The returned reference lasts only until a changed input replaces the layout.
    if (!was || was->text != text || was->fontSize != fontSize || was->smallestSize != smallest || was->box != box ||
        was->wrap != wrap)
        laidOut = std::make_shared<TextLayout>(TextLayout::Request{text, fontSize, smallest, box, wrap});
    return *laidOut;
}

float Label::fittedSize() const {
    return layout().size;
}

bool Label::fits() const {
    return layout().fits;
}

Vec2 Label::textSize() const {
    return layout().extent;
}

Rect Label::bounds() const {
    if (box.x > 0 && box.y > 0) return Rect::centred(box);
    const Vec2 size = textSize();
    // Without a box, left-aligned text 100 wide gets its centre at -100 * -0.5 = 50, and so runs
    // from 0 to 100.
    return Rect::around({(box.x - size.x) * (leftShare(align) - 0.5F), 0}, size);
}

void Label::draw(Painter& painter, const Transform& toCanvas, float opacity) const {
    if (text.empty()) return;
    const TextLayout& set = layout();
    const Transform toScreen = painter.toScreen() * toCanvas;
    const float zoom = toScreen.yAxis.length();

    // At rest the letters are drawn pixel for pixel. While the size is changing, a few sizes stand in for all.
    const bool steady = lastZoom == 0 || lastZoom == zoom;
    lastZoom = zoom;
    const float wanted = std::max(set.size * zoom, 4.F);
    // While the zoom changes, sizes go up to the next half power of two: 40 has a logarithm of
    // 5.32, which becomes 5.5, or 45 pixels.
    const float pixelSize =
        std::min(std::round(steady ? wanted : std::exp2(std::ceil(std::log2(wanted) * 2) / 2)), largestPixelSize);
    // Rotated text, or a size held at either limit, cannot match the screen's pixels, so it is
    // scaled from pixelSize to the laid-out size instead.
    const bool exact = steady && toScreen.xAxis.y == 0 && std::abs(pixelSize - set.size * zoom) <= 0.5F;
    const float unit = exact ? 1 / zoom : set.size / pixelSize;

    const auto drawLines = [&](int outline, Colour paint) {
        const Brush brush{&painter.text.page, toCanvas, paint.withAlpha(paint.a * opacity)};
        float baseline = set.extent.y / 2 - set.size * (0.5F + baselineDrop);
        for (const std::string& words : set.lines) {
            const auto& line = painter.text.line(words, static_cast<int>(pixelSize), outline);
            Vec2 start{(box.x - line.width * unit) * leftShare(align) - box.x / 2, baseline};
            // Only a start on a whole screen pixel keeps the letters sharp, so it is rounded there
            // and brought back.
            if (const Vec2 pixel = toScreen(start); exact)
                start = toScreen.inverse()({std::round(pixel.x), std::round(pixel.y)});
            for (const auto& [area, uv] : line.pieces) {
                const Polygon piece({start + area.min * unit, start + area.max * unit}, uv);
                curveRadius == 0 ? painter.polygon(brush, piece) : drawBent(painter, brush, piece, curveRadius);
            }
            baseline -= set.size * TextLayout::lineSpacing;
        }
    };
    // The outline goes first so that the letters cover its inner part. Its width is turned into
    // font pixels, at least one.
    if (outlineWidth > 0)
        drawLines(std::max(1, static_cast<int>(std::lround(outlineWidth / unit))),
                  outlineColour.withAlpha(outlineColour.a * colour.a));
    drawLines(0, colour);
}

} // namespace saltmarrow
