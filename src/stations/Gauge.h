// The dial over a stove or machine that shows how far its work has come.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <array>

namespace saltmarrow {

/// The two sizes a gauge passes through as it appears. Only their ratio shows: every gauge rests as it was drawn.
struct GaugePop {
    float first = 1;
    float rest = 1;
};

/// Its node shows the face, and that node's first child the fill.
class Gauge : public Component {
public:
    enum class Face { Cooking, Burning };
    /// How a full gauge leaves.
    enum class Exit { AtOnce, Shrink, Linger };

    static constexpr float shrinkTime = 0.1F;

    /// By Face.
    std::array<Sprite, 2> counterImages, counterChildImages;

    /// Appears, empty, with a bounce.
    void popUp(GaugePop pop);
    /// Shows itself and fills from empty, in place of any fill under way.
    void fillOver(float duration, Exit exit = Exit::Shrink, Face face = Face::Cooking);
    /// Stops and hides.
    void dismiss();

    float fillAmount() const;

private:
    void leave(Exit exit);

    float shrunkScale = 1;
    Tween leaving;
};

} // namespace saltmarrow
