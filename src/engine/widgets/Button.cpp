#include "engine/widgets/Button.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace saltmarrow {

Node& Button::faceNode() const {
    return face ? *face : node();
}

void Button::onTap() {
    if (!interactable || std::exchange(held, true)) return;
    Node& look = faceNode();
    restScale = std::exchange(look.scale, look.scale * pressedScale);
    if (pressedSprite) restSprite = std::exchange(look.image().sprite, pressedSprite);
}

void Button::relax() {
    if (!std::exchange(held, false)) return;
    // Whatever has changed the face meanwhile knows better what it should be.
    Node& look = faceNode();
    if (look.scale == restScale * pressedScale) look.scale = restScale;
    if (pressedSprite && look.image().sprite == pressedSprite) look.image().sprite = restSprite;
}

void Button::onRelease(bool completed) {
    const bool clicked = held && completed && interactable;
    relax();
    // A copy, since the action may well give the button another.
    if (const auto action = onClick; clicked && action) action();
}

} // namespace saltmarrow
