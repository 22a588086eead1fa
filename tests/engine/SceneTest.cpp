/*
 * Exercises the scene tree as a running game uses it: component lifecycles, copies, new parents,
 * scene loads, taps and restarts. Nodes and components are held through links, which turn empty
 * once their target is gone, and several tests rely on that to see what survived. Destruction and
 * scene activation are carried out by a frame, so the checks come before and after game.frame() on
 * purpose.
 */
#include "engine/Stage.h"
#include "scenes/GameScenes.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;
using Scene = Stage;

// Writes each lifecycle event, prefixed with the node's name, into a diary that it does not own.
// The diary has to outlive the component, because onDestroy writes to it too.
struct Witness : Component {
    explicit Witness(std::vector<std::string>& into) : diary(&into) {}
    void note(const char* event) { diary->push_back(node().name + " " + event); }
    void onCreate() override { note("created"); }
    void onEnable() override { note("enabled"); }
    void onStart() override { note("started"); }
    void onDisable() override { note("disabled"); }
    void onDestroy() override { note("destroyed"); }

    std::vector<std::string>* diary;
};

TEST_F(Scene, ComponentsLiveInOrder) {
    std::vector<std::string> diary;
    game.open([&](Node& scene) {
        scene.addChild("a").add<Witness>(diary);
        scene.addChild("b").add<Witness>(diary).startOrder = -1;
        scene.addChild("off").add<Witness>(diary).setEnabled(false);
        scene.addChild("hidden").add<Witness>(diary).node().hide();
    });
    // No event fires until the builder has returned: "off" is disabled after add, yet logs no
    // enabling, and "hidden" logs nothing at all. Starts follow once all are created, sorted by
    // startOrder, so b with -1 goes before a. The exchange empties the diary for the second half.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a created", "a enabled", "b created", "b enabled", "off created",
                                                      "b started", "a started"));

    const Link<Node> a = root().find("a");
    a->destroy();
    root().find("off")->get<Witness>()->setEnabled(true);
    EXPECT_TRUE(a) << "it lasts to the end of the frame";
    game.frame();
    EXPECT_FALSE(a);
    EXPECT_THAT(diary, ElementsAre("off enabled", "off started", "a disabled", "a destroyed"));
    // The session belongs to the fixture and outlives the local diary. Quitting here lets the
    // remaining witnesses write their last notes while the vector still exists.
    game.runtime().quit();
}

struct Linked : Component {
    Link<Node> outside;
    Links<Node> inside;
    Link<Image> picture;
};

TEST_F(Scene, LinksInsideACopyPointIntoTheCopy) {
    Node &bin = root().addChild("Bin"), &patty = root().addChild("Patty");
    Node& crust = patty.addImage("ui/coin");
    auto& links = patty.add<Linked>();
    // The bin lies outside the copied subtree, so the copy keeps pointing at it. The other links
    // name patty or its child and must be turned to their counterparts in the copy.
    links.outside = bin;
    links.inside = {patty, crust};
    links.picture = crust.image();

    Node& copy = patty.copy();
    // With the original gone, a link still aimed at it would come back empty.
    patty.destroy();
    game.frame();
    const Linked& copied = *copy.get<Linked>();
    EXPECT_EQ(copied.outside.get(), &bin);
    EXPECT_THAT(copied.inside, ElementsAre(Link(copy), Link(copy.child(0))));
    EXPECT_EQ(copied.picture.get(), &copy.child(0).image());
}

TEST_F(Scene, ANewParentLeavesANodeWhereItWas) {
    Node& tilted = root().addChild("Tilted", {100, 50}).setScale(0.5F);
    tilted.rotation = 30;
    Node& item = root().addChild("Item", {-40, 20});
    item.setParent(tilted);
    // Before the move, the item's point (10, 5) lies at (-40 + 10, 20 + 5) = (-30, 25). The new
    // parent is shifted, halved and turned, so the item's own transform has to change to cancel
    // that out.
    EXPECT_NEAR((item.worldTransform()({10, 5}) - Vec2{-30, 25}).length(), 0, 1e-3);
}

TEST_F(Scene, ABackgroundLoadWaitsForItsActivationAndOnlyKeptRootsSurvive) {
    scenes().define("Next", [](Node&) {});
    const Link<Node> kept = scenes().addRoot("Kept"), plain = scenes().addRoot("Plain"), child = root().addChild();
    scenes().keepAcrossLoads(*kept);
    // Keeping works for roots; this node is a child of the old scene and goes with it, in spite of
    // the call.
    scenes().keepAcrossLoads(*child);
    EXPECT_FALSE(scenes().loadInBackground("Nowhere"));

    const auto load = scenes().loadInBackground("Next");
    // Without activation the load stops at `ready`, and the old scene stays alive however long it
    // waits.
    load->allowActivation = false;
    game.advance(2);
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_TRUE(plain);
    // A second load that is held back must not block the first one from activating.
    scenes().loadInBackground(firstSceneName)->allowActivation = false;
    load->allowActivation = true;
    game.frame();
    EXPECT_TRUE(load->isDone && kept && !plain && !child);
}

TEST_F(Scene, ADimLayerSwallowsTapsAndAPictureDoesNot) {
    int clicks = 0;
    Node& button = root().addChild("Button");
    button.add<Button>([&] { ++clicks; });
    // The tap area sits on a child, so the tap has to travel up to the button. The coin drawn
    // above has no tap area and lets it through, while Dim has one and stops it.
    button.addChild("Face").setTapArea({200, 100});
    root().addImage("ui/coin");
    Node& dim = root().addChild("Dim").setTapArea(canvasSize);
    game.tap(Vec2{});
    EXPECT_EQ(clicks, 0);
    dim.hide();
    game.tap(Vec2{});
    EXPECT_EQ(clicks, 1);
    game.drag({0, 0}, {300, 0});
    EXPECT_EQ(clicks, 1) << "the finger lifted elsewhere";
}

TEST_F(Scene, ADragScrollsWithInertiaAndDoesNotTap) {
    int clicks = 0;
    auto& view = ScrollView::addTo(root().addChild(), {400, 200}, {{-200, -100}, {3000, 100}});
    view.content->addChild("Item", {100, 0}).setTapArea({600, 100}).add<Button>([&] { ++clicks; });
    // The view shows x from -200 to 200, while the item spans 100 - 300 = -200 to 100 + 300 = 400.
    // At 300 there is item but no view.
    game.tap(Vec2{300, 0});
    EXPECT_EQ(clicks, 0) << "that part of the item is clipped away";
    game.tap(Vec2{100, 0});
    game.drag({100, 0}, {-100, 0});
    EXPECT_EQ(clicks, 1);
    game.advance(3);
    // The finger moved the content by 200, so anything past -300 comes from inertia. The content
    // is as tall as the view, which leaves y at 0.
    EXPECT_LT(view.content->position.x, -300);
    EXPECT_EQ(view.content->position.y, 0);
    game.runtime().input.wheel({}, 30);
    game.advance(3);
    EXPECT_EQ(view.progress().x, 0);
}

TEST_F(Scene, ANewGameFindsNothingOfTheLast) {
    // A static outlives the restart within the process, so PerRun has to bring back its starting 7
    // by itself.
    static PerRun<int> mode(7);
    const Link<Node> kept = scenes().addRoot("Kept");
    scenes().keepAcrossLoads(*kept);
    mode = 1;
    gameClock().timeScale = 0;
    game.restart();
    EXPECT_FALSE(kept);
    EXPECT_EQ(*mode, 7);
    EXPECT_EQ(gameClock().timeScale, 1);
}

} // namespace
} // namespace saltmarrow
