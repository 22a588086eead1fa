/*
 * Finds the node under a pointer and turns presses, moves and lifts into calls on tap handlers and
 * scroll views. A press goes up from its target to find both, grabs the view and taps the handler
 * at once. Inside a view, a move beyond the threshold takes the touch away from the handler and
 * drags the view instead.
 */
#include "engine/input/Input.h"

#include "engine/input/TapHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"

#include <ranges>

namespace saltmarrow {
namespace {

/// How far a finger may wander before its tap becomes a drag, in canvas pixels.
constexpr float dragThreshold = 18;

/// `point` is in the space of the node's parent.
Node* topmostTarget(Node& node, Vec2 point) {
    // A scale of 0 leaves no inverse to bring the point into the node's space.
    if (!node.isActive() || node.scale.x == 0 || node.scale.y == 0) return nullptr;
    if (node.children().empty() && !node.tapTarget) return nullptr;
    const Vec2 local = node.localTransform().inverse()(point);
    if (node.clip && !node.clip->contains(local)) return nullptr;
    // The last child lies in front, so the search runs backwards and tries the node itself last.
    for (Node* child : node.children() | std::views::reverse)
        if (Node* target = topmostTarget(*child, local)) return target;
    return node.tapTarget && node.localTapArea().contains(local) && !node.isDoomed() ? &node : nullptr;
}

ScrollView* viewOf(const Node* target) {
    auto* view = target ? target->getInParents<ScrollView>() : nullptr;
    return view && view->isLive() ? view : nullptr;
}

} // namespace

Node* Input::targetAt(Vec2 at) {
    return canvasRect.contains(at) ? topmostTarget(scenes().world(), at) : nullptr;
}

TapHandler* Input::handlerOf(Node* target) {
    for (const Node* node = target; node; node = node->parent())
        if (auto* handler = node->get<TapHandler>(); handler && handler->isEnabled()) return handler;
    return nullptr;
}

void Input::press(int finger, Vec2 at) {
    // A finger pressed again without a lift ends its old touch uncompleted; a new finger gets an
    // empty touch here, on which this does nothing.
    letGo(touches[finger], false);
    Node* target = targetAt(at);
    Touch& touch = touches[finger] = {at, at, handlerOf(target), viewOf(target)};
    if (touch.view) touch.view->grab();
    if (touch.handler) touch.handler->onTap();
}

void Input::move(int finger, Vec2 to) {
    const auto found = touches.find(finger);
    if (found == touches.end() || !found->second.view) return;
    Touch& touch = found->second;
    if (!touch.dragging && (to - touch.start).length() > dragThreshold) {
        touch.dragging = true;
        if (const auto handler = std::exchange(touch.handler, nullptr)) handler->onRelease(false);
    }
    // `last` stays at the start until the drag begins, so the first drag also covers the distance
    // wandered before it.
    if (touch.dragging) touch.view->drag(to - std::exchange(touch.last, to));
}

void Input::release(int finger, Vec2 at) {
    move(finger, at);
    auto lifted = touches.extract(finger);
    if (lifted) letGo(lifted.mapped(), lifted.mapped().handler == handlerOf(targetAt(at)));
}

void Input::wheel(Vec2 at, float notches) {
    if (ScrollView* view = viewOf(targetAt(at))) view->wheel(notches);
}

void Input::cancel() {
    // The map is emptied first, so a handler that presses or cancels in turn cannot disturb the
    // loop.
    for (auto& [finger, touch] : std::exchange(touches, {})) letGo(touch, false);
}

void Input::letGo(Touch& touch, bool completed) {
    if (touch.view) touch.view->letGo();
    if (touch.handler) touch.handler->onRelease(completed);
}

} // namespace saltmarrow
