/*
 * Hangs a picture tilted to one extreme of its swing, -degrees, then tweens it to the other and
 * back.
 */
#include "scenes/counters/Layout.h"

#include "engine/Engine.h"

namespace saltmarrow::layout {

void addSwinging(Node& parent, std::string_view art, Vec2 at, float degrees, float seconds) {
    Node& picture = parent.addImage(art, at);
    picture.rotation = -degrees;
    picture.image().tween().rotate(degrees, seconds, Ease::InOutQuad).loop(Loop::PingPong);
}

} // namespace saltmarrow::layout
