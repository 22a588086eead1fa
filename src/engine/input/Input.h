// Routes fingers, the mouse and its wheel to tap handlers and scroll views.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Link.h"

#include <map>

namespace saltmarrow {

class Node;
class ScrollView;
class TapHandler;

class Input {
public:
    void press(int finger, Vec2 at);
    void move(int finger, Vec2 to);
    void release(int finger, Vec2 at);
    /// Positive notches are away from the player.
    void wheel(Vec2 at, float notches);
    /// Lets go of everything without completing a tap.
    void cancel();

    /// The topmost visible tap target at a canvas position.
    static Node* targetAt(Vec2 at);
    /// The handler that a tap on `target` would reach.
    static TapHandler* handlerOf(Node* target);

private:
    struct Touch {
        Vec2 start, last;
        Link<TapHandler> handler;
        Link<ScrollView> view;
        bool dragging = false;
    };
    static void letGo(Touch& touch, bool completed);

    std::map<int, Touch> touches;
};

} // namespace saltmarrow
