#include "scenes/upgrades/UpgradeLooks.h"

#include "core/data/StoredValue.h"

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr int finestLevel = 2;
constexpr float plateThickness = 17;
/// Small things are not blown up to fill their box, since they would blur.
constexpr float largestScale = 1.15F;

Rect unite(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Of the pictures directly on a node.
Rect boundsOf(const Node& group) {
    const auto boundsOfPart = [](const Node* part) { return part->localTransform().bounds(part->image().bounds()); };
    Rect all = boundsOfPart(group.children().front());
    for (const Node* part : group.children()) all = unite(all, boundsOfPart(part));
    return all;
}

/// Where the copies of something of that size stand, from the back to the front.
std::vector<Vec2> placesOf(UpgradeLook::Repeat repeat, int count, Vec2 size) {
    std::vector<Vec2> places;
    if (repeat == UpgradeLook::Repeat::Never) return {{}};
    if (repeat == UpgradeLook::Repeat::Stacked) {
        for (int plate = 0; plate < count; ++plate) places.push_back({0, plateThickness * plate});
        return places;
    }
    // Flat things zigzag forwards, tall ones stand in a row, and the rest make two rows.
    if (size.x > 1.3F * size.y) {
        for (int i = count - 1; i >= 0; --i) places.push_back(size * Vec2{0.42F * (i % 2), 0.48F * i});
        return places;
    }
    const auto addRow = [&](int copies, float y) {
        for (int i = 0; i < copies; ++i) places.push_back({(i - (copies - 1) / 2.F) * size.x * 0.86F, y});
    };
    const int inFront = size.y > size.x ? count : std::min(count, 2);
    addRow(count - inFront, size.y * 0.6F);
    addRow(inFront, 0);
    return places;
}

/// A row along the foot of what is already there, out to its right.
void addTokens(Node& group, Sprite token, int count) {
    const Rect body = boundsOf(group);
    const Rect own = token.bounds();
    const float side = 0.46F * std::max(body.width() * 0.8F, body.height());
    const float scale = side / std::max(own.width(), own.height());
    const float step = std::min(own.width() * scale * 0.9F, side * 0.55F);
    for (int i = 0; i < count; ++i) {
        const Vec2 foot{body.max.x + step * (i - (count - 1) / 2.F), body.min.y - 3.F * i};
        group.addImage(token, foot - Vec2{own.centre().x, own.min.y} * scale).setScale(scale);
    }
}

} // namespace

void addStagePicture(Node& holder, const UpgradeLook& look, int stage, Vec2 box) {
    const int level = look.follows ? upgradeLevel(look.follows) : std::min(stage - 1, finestLevel);
    const auto spriteOf = [level](const char* name) { return Sprite::levels(name)[level]; };

    Node& group = holder.addChild("Stage");
    for (const Vec2 at : placesOf(look.repeat, stage, spriteOf(look.layers.front()).size()))
        for (const char* layer : look.layers) group.addImage(spriteOf(layer), at);
    if (look.token) addTokens(group, spriteOf(look.token), stage);

    const Rect all = boundsOf(group);
    const float scale = std::min({box.x / all.width(), box.y / all.height(), largestScale});
    group.setScale(scale).position = -Vec2{all.centre().x, all.min.y} * scale;
}

} // namespace saltmarrow
