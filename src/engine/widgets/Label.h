// Text on a node: shaped, outlined, wrapped and shrunk to fit its box, and sharp at any scale.
#pragma once

#include "engine/scene/Graphic.h"

#include <string>

namespace saltmarrow {

struct TextLayout;

enum class Align { Left, Centre, Right };

class Label : public Graphic {
public:
    /// `area` is centred on the node; a label without one is as wide as its text, and aligned to the node itself.
    explicit Label(std::string words = {}, float size = 36, Vec2 area = {});

    std::string text;
    float fontSize;
    Vec2 box;
    Align align = Align::Centre;
    /// Lines break at spaces, between Japanese characters and at zero-width spaces, where the box has the height.
    bool wrap = true;
    /// The text shrinks until it fits its box, but not below this share of `fontSize`; 1 keeps the size.
    float smallestShare = 0.5F;
    float outlineWidth = 0;
    Colour outlineColour = palette::ink;
    /// Bends the text over a circle of this radius: an arch when positive, a smile when negative.
    float curveRadius = 0;

    /// The font size after shrinking, and whether the text then stays within its box.
    float fittedSize() const;
    bool fits() const;
    /// The extent of the text itself.
    Vec2 textSize() const;

    Rect bounds() const override;
    void draw(Painter& painter, const Transform& toCanvas, float opacity) const override;

private:
    const TextLayout& layout() const;
    mutable std::shared_ptr<const TextLayout> laidOut;
    mutable float lastZoom = 0;
};

} // namespace saltmarrow
