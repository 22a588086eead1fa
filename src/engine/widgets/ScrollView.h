// A clipped window onto larger content, moved by dragging, with inertia, or by the mouse wheel.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class ScrollView : public Component {
public:
    /// Makes `host` a window of `size` and adds the child that holds the content.
    static ScrollView& addTo(Node& host, Vec2 size, Rect contentBounds);

    Link<Node> content;
    /// What there is to see, in the content's own space. The view scrolls along each axis where this is larger.
    Rect extent;

    /// Shows `point` of the content as near the middle as the extent allows, at once or gliding.
    void centreOn(Vec2 point, float seconds = 0);
    /// How far it has scrolled: 0 at the left and the bottom, 1 at the right and the top.
    Vec2 progress() const;
    void setProgress(Vec2 amount);
    /// Whether the player has touched or scrolled it since it was last moved by code.
    bool isMovedByHand() const { return movedByHand; }

    void grab();
    /// By a distance on the canvas.
    void drag(Vec2 distance);
    void letGo();
    void wheel(float notches);

    void onUpdate(float elapsed) override;

private:
    /// The positions that the content may take.
    Rect travel() const;
    Vec2 withinTravel(Vec2 position) const;

    Vec2 velocity, draggedThisFrame;
    bool held = false, movedByHand = false;
};

} // namespace saltmarrow
