/*
 * Paints the backdrop of the map: a fixed sky, a far layer that drifts slowly, and a scrolling
 * road of ground pictures, rivers and props taken from MapPlan. The sky is added first so that it
 * lies behind the road, and its far layer is linked to the scrolling content as soon as the view
 * exists. Ground and props have separate parents, so a prop near a seam isn't covered by the next
 * ground picture. One running stretch number places both of them across all the lands.
 */
#include "scenes/menu/Scenery.h"

#include "scenes/menu/MapPlan.h"

namespace saltmarrow {

namespace {
// Only the scroll extent is worked out from this, while the drawing loop follows MapPlan. The two
// must agree, or scrolling stops short of the last land or runs on past it.
constexpr int stretchCount = 12;
/// How far the land goes on before the first stretch and after the last.
constexpr float leadIn = 320, leadOut = 640;
constexpr float horizon = 338;

/// Follows the scrolling content at a fraction of its pace, and so seems far away.
class Distance : public Component {
public:
    Link<Node> content;

    // When the content scrolls to -400, this layer moves to -100. The content link must be set
    // before the first update.
    void onUpdate(float) override { node().position.x = content->position.x * pace; }

private:
    static constexpr float pace = 0.25F;
};

void addSway(Node& node, Vec2 offset, float seconds) {
    auto& sway = node.add<Animation>(
        [=](Tween& motion) { motion.moveBy(offset, seconds, Ease::InOutSine).loop(Loop::PingPong); }, true);
    sway.restoresPosition = true;
}

Distance& addSky(Node& parent) {
    constexpr int views = 7;
    parent.addImage("lands/sky");
    Node& far = parent.addChild("Distance");
    for (int i = 0; i < views; ++i) {
        // Every second view is mirrored and changed a little, so the repeats are harder to spot.
        // For i = 1, x is 420 and side is -1, which gives a flipped island at 0.8 of its height.
        // The balloon comes only with views 1 and 4.
        const float x = 1180.F * static_cast<float>(i) - 760, side = i % 2 == 0 ? 1 : -1;
        far.addImage("scenery/cloud", {x + 380, 392 + side * 14}).scale.x = side;
        far.addImage("scenery/cloud", {x + 900, 356}).setScale(0.55F);
        far.addImage("scenery/island", {x, horizon}).scale = {side, 1 + side * 0.2F};
        far.addImage("scenery/gull", {x + 660, 384 - side * 16});
        if (i % 3 == 1) addSway(far.addImage("scenery/balloon", {x + 140, 330}).setScale(0.7F), {0, 14}, 3);
    }
    return far.add<Distance>();
}

void addGround(Node& parent, int world, int stretch, bool mirrored) {
    parent.addImage(fmt::format("lands/world{}", world), stretchCentre(stretch)).scale.x = mirrored ? -1 : 1;
}

void addProp(Node& stretch, const MapPlan::Prop& prop) {
    constexpr float shoreline = 230;
    Node& picture = stretch.addImage("scenery/" + prop.name, prop.at);
    // Props above the shoreline float and so they sway, the higher ones more slowly: at y = 300 a
    // swing takes 1.7 + 0.75 = 2.45 seconds.
    if (prop.at.y > shoreline) addSway(picture, {10, 5}, 1.7F + prop.at.y / 400);
    if (prop.name == "windmill")
        picture.addImage("scenery/windmill-sails", {0, 178})
            .add<Animation>([](Tween& turn) { turn.rotateBy(-360, 14, Ease::Linear).loop(); }, true);
}
} // namespace

ScrollView& addScenery(Node& parent) {
    // Lifted, so that the stars under the lowest stones clear the buttons along the bottom.
    constexpr float lift = 40;
    Node& land = parent.addChild("Land", {0, lift});
    Distance& distance = addSky(land);
    const Rect extent{canvasRect.min - Vec2{leadIn, 0},
                      canvasRect.max + stretchCentre(stretchCount - 1) + Vec2{leadOut, 0}};
    ScrollView& view = ScrollView::addTo(land.addChild("Road"), canvasSize, extent);
    distance.content = view.content;
    Node& ground = view.content->addChild("Ground");
    Node& props = view.content->addChild("Scenery");

    // Stretch -1 fills the lead-in. It is mirrored so that it meets stretch 0 with the same edge
    // of the same picture, and the seam doesn't show.
    addGround(ground, 1, -1, true);
    int stretch = 0, world = 0;
    for (const MapPlan::Land& land : MapPlan::shipped().worlds) {
        // A river hides the seam between two lands.
        if (++world > 1) props.addImage("lands/river", stretchCentre(stretch) - Vec2{canvasSize.x / 2, 0});
        for (bool mirrored = false; const auto& scenery : land.stretches) {
            // Each land starts unmirrored and then alternates, so neighbouring pictures share an
            // edge. The stretch number is read here and stepped on the next line, so these two
            // lines can't be swapped.
            addGround(ground, world, stretch, std::exchange(mirrored, !mirrored));
            Node& group = props.addChild("Stretch", stretchCentre(stretch++));
            for (const Vec2 at : {Vec2{-640, 300}, Vec2{-130, 270}, Vec2{420, 312}, Vec2{800, 262}})
                group.addImage("scenery/ripple", at);
            for (const MapPlan::Prop& prop : scenery) addProp(group, prop);
        }
    }
    // After the loop the number is one past the last stretch, and this picture of the last land
    // covers the lead-out. The props below use positions in the whole content, not in a stretch.
    addGround(ground, world, stretch, false);
    addProp(props, {"palm", {-1130, 60}});
    addProp(props, {"oak", {-1090, -400}});
    addProp(props, {"dome-house", stretchCentre(stretch) + Vec2{-460, -90}});
    addProp(props, {"palm", stretchCentre(stretch) + Vec2{-860, -440}});
    return view;
}

} // namespace saltmarrow
