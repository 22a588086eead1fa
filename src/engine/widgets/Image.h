// A sprite on a node: tinted, stretched, nine-sliced or partly filled.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Graphic.h"

#include <optional>

namespace saltmarrow {

class Image : public Graphic {
public:
    /// The side a fill grows from; radial fills start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    explicit Image(Sprite picture = {}) : sprite(picture) {}

    Sprite sprite;
    /// Without a size the sprite has its native size, around its pivot. With one it is stretched, or nine-sliced,
    /// around the node; and if there is no sprite, it is a plain rectangle of `colour`.
    std::optional<Vec2> size;
    Fill fillFrom = Fill::FromLeft;
    float fillAmount = 1;

    Rect bounds() const override { return size ? Rect::centred(*size) : sprite.bounds(); }
    void draw(Painter& painter, const Transform& toCanvas, float opacity) const override;
};

} // namespace saltmarrow
