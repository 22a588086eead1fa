/*
 * Moves a content node behind a clipped window by dragging, wheel or code. Each of these keeps the
 * position within travel(), which is worked out from the node's clip and the extent. Dragging
 * moves the content at once and gathers distance; onUpdate() turns that into a velocity while held
 * and lets it run down after letGo().
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace saltmarrow {
namespace {

constexpr float friction = 4;      // per second
constexpr float handResponse = 25; // how quickly the fling follows the finger, per second
constexpr float restingSpeed = 12; // pixels a second
constexpr float pixelsPerNotch = 180;

} // namespace

ScrollView& ScrollView::addTo(Node& host, Vec2 size, Rect contentBounds) {
    host.setTapArea(size).clip = Rect::centred(size);
    auto& view = host.add<ScrollView>();
    view.content = host.addChild("Content");
    view.extent = contentBounds;
    // Starts at the top left. It needs the clip, content and extent set above.
    view.setProgress({0, 1});
    return view;
}

Rect ScrollView::travel() const {
    const Rect window = node().clip.value_or(canvasRect);
    // At the lowest position the far edges of content and window meet, at the highest the near
    // ones. A window from -100 to 100 over an extent from -300 to 300 gives -200 to 200.
    Rect range{window.max - extent.max, window.min - extent.min};
    // Content smaller than the window rests at its top left corner.
    range.min.x = std::min(range.min.x, range.max.x);
    // These two lines also keep min at or below max, as std::clamp demands. Content from -50 to 50
    // in that window gives 50 and -50, which become -50 for x and 50 for y.
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::withinTravel(Vec2 position) const {
    const Rect range = travel();
    return {std::clamp(position.x, range.min.x, range.max.x), std::clamp(position.y, range.min.y, range.max.y)};
}

void ScrollView::centreOn(Vec2 point, float seconds) {
    velocity = {};
    movedByHand = false;
    // A glide still running would go on pulling the content elsewhere.
    killTweens(*content, Channel::Transform);
    tween(content).move(withinTravel(-point), seconds, Ease::InOutQuad);
}

Vec2 ScrollView::progress() const {
    const Rect range = travel();
    const Vec2 moved = range.max - content->position;
    return {range.width() > 0 ? moved.x / range.width() : 0, range.height() > 0 ? moved.y / range.height() : 0};
}

void ScrollView::setProgress(Vec2 amount) {
    const Rect range = travel();
    // centreOn() negates the point, so the position becomes range.max less the share travelled,
    // the reverse of progress().
    centreOn(range.size() * amount - range.max);
}

void ScrollView::grab() {
    held = movedByHand = true;
    velocity = {};
}

void ScrollView::drag(Vec2 distance) {
    const Vec2 local = node().worldTransform().inverse().direction(distance);
    killTweens(*content, Channel::Transform);
    content->position = withinTravel(content->position + local);
    draggedThisFrame += local;
}

void ScrollView::letGo() {
    held = false;
}

void ScrollView::wheel(float notches) {
    movedByHand = true;
    killTweens(*content, Channel::Transform);
    // A speed v under this friction travels v / friction in all, so the product makes one notch
    // worth about 180 pixels. The wheel turns sideways only when there is no height to scroll.
    velocity += (travel().height() > 0 ? Vec2{0, -1} : Vec2{1, 0}) * (notches * pixelsPerNotch * friction);
}

void ScrollView::onUpdate(float) {
    // In real time: a list in a pausing dialog has to scroll too.
    const float elapsed = gameClock().realFrameSeconds();
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    // The weight of the old velocity depends on the elapsed time, not on the frame count. A finger
    // resting before it lets go brings the velocity down, so nothing is flung.
    if (held && elapsed > 0) velocity = mix(dragged / elapsed, velocity, std::exp(-handResponse * elapsed));
    if (held || velocity == Vec2{}) return;

    const float kept = std::exp(-friction * elapsed);
    const Vec2 wanted = content->position + velocity * ((1 - kept) / friction);
    content->position = withinTravel(wanted);
    // An axis that the clamp stopped loses its speed, while the other keeps gliding.
    velocity = velocity * Vec2{content->position.x == wanted.x ? kept : 0, content->position.y == wanted.y ? kept : 0};
    if (velocity.length() < restingSpeed) velocity = {};
}

} // namespace saltmarrow
