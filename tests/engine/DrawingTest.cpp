/*
 * Paints small scenes into a snapshot and reads single pixels back, or looks at the painter's
 * batches and a label's fitting directly. The scene is a plain tree under root(), where later
 * children cover earlier ones, so the order of the add calls decides the expected colours.
 */
#include "engine/Stage.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Snapshot.h"

namespace saltmarrow {
namespace {

constexpr std::uint32_t red = 0xff0000, blue = 0x0000ff;

struct Drawing : Stage {
    static Image& addSquare(Node& parent, Vec2 at, std::uint32_t rgb) {
        auto& square = parent.addChild("Square", at).add<Image>();
        square.size = {200, 200};
        square.colour = Colour::hex(rgb);
        return square;
    }

    // Uses the painter's own mapping from canvas to screen to pick the pixel, then masks off the
    // top byte so that the result compares with the 24-bit colour constants.
    static std::uint32_t colourAt(Vec2 onCanvas, Vec2 screen = {192, 108}) {
        const Vec2 pixel = Painter::canvasToScreen(screen)(onCanvas);
        return snapshot(root(), screen).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & 0xffffffU;
    }
};

TEST_F(Drawing, BatchesMergeButNeverChangeWhatIsOnTop) {
    for (const int x : {-600, -300, 300, 600}) {
        addSquare(root(), {x, 0}, red);
        root().addImage("ui/coin", {x, 0});
    }
    // Neither the coin far off the canvas nor the hidden label may add to the batches: the second
    // one covers 4 coins, not 5.
    root().addImage("ui/coin", {2000, 0});
    root().addChild().hide().add<Label>("Hidden");
    Painter painter;
    const auto batches = painter.paint(root(), canvasSize);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[1].covered.size(), 4U);

    // This square overlaps a coin added before it. Merging it into the earlier batch of squares
    // would put it under that coin.
    addSquare(root(), {300, 0}, blue);
    EXPECT_EQ(colourAt({300, 0}), blue);
    EXPECT_NE(colourAt({600, 0}), red);
}

TEST_F(Drawing, FillsAndClipsCutThePicture) {
    addSquare(root(), {}, blue);
    Image& gauge = addSquare(root(), {}, red);
    gauge.fillFrom = Image::Fill::Clockwise;
    // The fill covers 0.625 * 360 = 225 degrees clockwise from the top. The point (-20, -80) lies
    // at about 194 degrees and is filled; (-80, -20) lies at about 256 and is not.
    gauge.fillAmount = 0.625F;
    EXPECT_EQ(colourAt({50, 50}), red);
    EXPECT_EQ(colourAt({-20, -80}), red);
    EXPECT_EQ(colourAt({-80, -20}), blue);
    gauge.node().clip = Rect{{-100, -100}, {100, 0}};
    EXPECT_EQ(colourAt({50, 50}), blue);
}

TEST_F(Drawing, ASquareScreenKeepsTheCornersOfTheCanvas) {
    addSquare(root(), canvasRect.max, red);
    // The square sticks out past the corner of the canvas. Both points lie within it, but the
    // second is beyond the canvas edge, in the spare room of the square screen.
    EXPECT_EQ(colourAt({940, 520}, {200, 200}), red);
    EXPECT_NE(colourAt({940, 570}, {200, 200}), red);
}

TEST_F(Drawing, ALabelWrapsThenShrinksThenOwnsUp) {
    auto& label = root().addChild().add<Label>("Fresh fish every morning", 40, Vec2{340, 100});
    // A height above 80 at size 40 means more than one line. Halving the box height forces a
    // smaller size, and narrowing it as well leaves no size that fits.
    EXPECT_TRUE(label.fits() && label.fittedSize() == 40 && label.textSize().y > 80);
    label.box.y = 50;
    EXPECT_TRUE(label.fits() && label.fittedSize() < 30);
    label.box.x = 100;
    EXPECT_FALSE(label.fits());
}

TEST_F(Drawing, AMissingSpriteIsNamed) {
    EXPECT_THROW(root().addImage("ui/no-such-picture"), Error);
}

} // namespace
} // namespace saltmarrow
