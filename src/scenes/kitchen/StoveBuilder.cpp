/*
 * Sets out the stoves for one food and the source that the food is taken from. addFood first makes
 * a row for the stoves and then an overlay above it, and addStove fills both: the pictures and the
 * food's slot go in the row, the gauge and smoke in the overlay. Stove 0 is open and the rest are
 * given a faded copy under a padlock. The source comes last, with a CookingItem that holds its
 * pictures for each level.
 */
#include "scenes/kitchen/StoveBuilder.h"

#include "engine/widgets/Image.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/StationParts.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/FrameStove.h"
#include "stations/stoves/StoveManager.h"

#include <algorithm>

namespace saltmarrow {
namespace {

constexpr float leastTapSide = 96;
constexpr float lockedOpacity = 0.4F;
constexpr float idleSteamOpacity = 0.3F;

Frames framesOf(const std::string& stem) {
    Frames frames;
    // Counts from 0 up to the first missing number. Without a frame 0 the result is empty, even if
    // later frames exist.
    for (int number = 0; Sprite::exists(keyOf(stem, number)); ++number) frames.emplace_back(keyOf(stem, number));
    return frames;
}

Stove& addStoveComponent(Node& place, const FoodLayout& layout) {
    // The look decides the component: Spread gives a DosaStove, Frames a FrameStove, and anything
    // else a plain Stove that needs no frames.
    const CookingLook look = kindOf(layout.kind).stove.look;
    if (look == CookingLook::Spread) return place.add<DosaStove>(framesOf(layout.art + "-spread"));
    if (look != CookingLook::Frames) return place.add<Stove>(layout.kind);

    const Frames floating = framesOf(layout.art + "-float");
    Frames charring = framesOf(layout.art + "-char");
    // Brings the list to exactly burntBreadFrame + 1 entries, so that this index exists. A short
    // run is filled up with its last frame and a longer one is cut. An empty list is left alone
    // because it has no last frame to repeat.
    if (layout.kind == Food::ShawarmaBread && !charring.empty())
        charring.resize(FrameStove::burntBreadFrame + 1, Sprite(charring.back()));
    return place.add<FrameStove>(layout.kind,
                                 FrameStove::Animations{framesOf(layout.art + "-cook"), floating, floating, charring});
}

// The lid is a pointer because a layout may have none; the other two nodes are made for any stove.
struct Body {
    Node &whole, &slot;
    Node* lid;
};

/// The stove's own pictures, with a slot for the food between them.
Body addBody(Node& parent, const FoodLayout& layout) {
    Node& whole = parent.addChild("Body");
    if (!layout.stove.empty()) whole.addImage(layout.stove);
    // The order of these children is the drawing order: stove, food, front, lid. The slot is made
    // even when there are no pictures around it.
    Node& slot = whole.addChild("Slot");
    if (!layout.front.empty()) whole.addImage(layout.front);
    return {whole, slot, layout.lid.empty() ? nullptr : &whole.addImage(layout.lid, layout.hinge, "Lid")};
}

void addStove(Kitchen& kitchen, Node& row, Node& overlay, const FoodLayout& layout, int number) {
    const StoveKind& kind = kindOf(layout.kind).stove;
    const Vec2 at = layout.stoves[static_cast<std::size_t>(number)];
    Node& place = row.addChild(keyOf(kind.name, number), at).setScale(layout.scale);
    Stove& stove = addStoveComponent(place, layout);
    stove.stoveManager = kitchen.stoveManager;
    kitchen.stoveManager.stoves.emplace_back(stove);

    const Body body = addBody(place, layout);
    stove.byDelfaultStove = body.whole;
    stove.positionOfItem = body.slot;
    stove.cover = body.lid;
    // The place is scaled, so sizes given in counter units are divided by the scale first. At
    // scale 0.5 a tap size of 150 x 100 is stored as 300 x 200 and covers 150 x 100 on the
    // counter.
    stove.tapAreaOfItem = Rect::around(layout.tapCentre / layout.scale, layout.tapSize / layout.scale);
    if (kind.look == CookingLook::Frames) {
        Node& byDefaultSmoke = addSmoke(body.whole, SmokeKind::Steam, layout.smoke);
        // addSmoke returns a hidden node, so this faint steam has to be shown here. It hangs on
        // the body and disappears with it while the stove is locked.
        byDefaultSmoke.show().opacity = idleSteamOpacity;
    }
    // The overlay is not scaled, so these offsets are added to the stove's position as they are.
    stove.cookingSmoke = addSmoke(overlay, SmokeKind::Steam, at + layout.smoke);
    stove.burntSmoke = addSmoke(overlay, SmokeKind::Burnt, at + layout.smoke);
    stove.timer = addGauge(overlay, at + layout.gauge);

    // What follows is only for stoves that have to be bought.
    if (number == 0) return;
    stove.unlockedNumber = number;
    stove.isLocked = true;
    stove.lockOfStove = place.addChild("Locked");
    // Just the copied body is faded. The padlock is its sibling, so it stays at full strength, and
    // dividing by the scale keeps its size the same on stoves of any scale.
    addBody(*stove.lockOfStove, layout).whole.opacity = lockedOpacity;
    addLock(*stove.lockOfStove, layout.tapCentre / layout.scale).setScale(1 / layout.scale);
    body.whole.hide();
}

Node& addSource(Kitchen& kitchen, const FoodLayout& layout) {
    const auto levelsOf = [&](const char* state) { return Sprite::levels(layout.art + state); };
    const LevelSprites source = levelsOf("-source"), raw = levelsOf("-raw"), cooked = levelsOf("-cooked"),
                       burnt = levelsOf("-burnt");

    Node& node = kitchen.counter.addImage(source[0], layout.source, kindOf(layout.kind).name);
    const Vec2 size = source[0].size();
    node.setTapArea({std::max(size.x, leastTapSide), std::max(size.y, leastTapSide)}, source[0].bounds().centre());
    // Lies over the source with an alpha of 0, so it cannot be seen until that is raised.
    node.addImage({}, {}, "Cooked").image().colour = palette::white.withAlpha(0);

    auto& item = node.add<CookingItem>(layout.kind);
    item.cookingItemManager = kitchen.cookingItemManager;
    item.trashObject = kitchen.trash;
    item.counter = kitchen.counter;
    // The four sets are read with one index, so raw, cooked and burnt must reach as many levels as
    // the source.
    for (std::size_t level = 0; level < source.size(); ++level)
        item.upgradedImages[level] = {source[level], raw[level], cooked[level], burnt[level]};
    kitchen.cookingItemManager.cookingItems.emplace_back(item);
    return node;
}

} // namespace

Node& addFood(Kitchen& kitchen, const FoodLayout& layout) {
    Node& row = kitchen.counter.addChild("Stoves");
    // Added after the row, so gauges and smoke are drawn over the stoves in front as well.
    Node& overlay = kitchen.counter.addChild("Gauges and smoke"); // clear of the neighbouring stoves
    for (int number = 0; number < std::ssize(layout.stoves); ++number) addStove(kitchen, row, overlay, layout, number);
    return addSource(kitchen, layout);
}

} // namespace saltmarrow
