// A tap handler that acts on release, and looks pressed while it is held.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/input/TapHandler.h"

namespace saltmarrow {

class Image;

/// Its node has to be a tap target, or have one below it.
class Button : public TapHandler {
public:
    explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

    std::function<void()> onClick;
    /// One that is not interactable still stops the tap.
    bool interactable = true;
    /// Shrinks a little while held; the button's own node unless another is named.
    Link<Node> face;
    float pressedScale = 0.94F;
    /// Shown by the face's image while held, if given.
    Sprite pressedSprite;

    void onTap() override;
    void onRelease(bool completed) override;
    void onDisable() override { relax(); }

private:
    Node& faceNode() const;
    void relax();

    Sprite restSprite;
    Vec2 restScale;
    bool held = false;
};

} // namespace saltmarrow
