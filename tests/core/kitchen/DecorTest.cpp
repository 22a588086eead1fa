/*
 * Checks the small motions that dress a scene: idle movements, a path, a stream of balloons and
 * smoke. openWith builds a scene with one node, the test adds the component under study, and then
 * the game clock is advanced and the node's pose, children or visibility compared. Nothing here
 * needs a kitchen.
 */
#include "core/kitchen/decor/Decor.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/decor/ActionManager.h"
#include "playtest/Session.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

/// A scene of one node, "Decor", dressed by the test.
Node& openWith(Session& game, const std::function<void(Node&)>& dress) {
    // The link is set while the scene is being built, before dress runs. The reference returned is
    // good only while that scene is open.
    Link<Node> decor;
    game.open([&](Node& root) { dress(*(decor = root.addChild("Decor"))); });
    return *decor;
}

TEST(Decor, EyesCloseBrieflyEveryFewSeconds) {
    Session game;
    Node& lids = openWith(game, [](Node& node) { node.setScale(0).add<ActionManager>(TweenActionType::BLINKEYE); });
    // The lids lie over the eyes and start at scale 0, so full scale means closed.
    const auto closed = [&] { return lids.scale.x == 1; };
    ASSERT_TRUE(game.advanceUntil(closed, 0.2));
    for (int blink = 0; blink < 5; ++blink) {
        // Steps past the current blink. The eyes must then stay open for 1.7 seconds and close
        // within another 1.4, so blinks lie roughly 2 to 3 seconds apart.
        game.advance(0.2);
        EXPECT_FALSE(game.advanceUntil(closed, 1.7));
        EXPECT_TRUE(game.advanceUntil(closed, 1.4));
    }
}

TEST(Decor, EveryIdleMotionGoesOnUntilPausedOrStopped) {
    using enum TweenActionType;
    for (const auto action : {SCALE, ROTATE, BLINKEYE, ROTATE360, ROTATE360FLIPY, SHAKE, PUNCH, BLINK}) {
        SCOPED_TRACE(static_cast<int>(action));
        Session game;
        // The motion sits on a child, so pausing, resuming and stopping the group has to reach the
        // nodes below it.
        Node& group = openWith(game, [&](Node& node) { node.addChild().add<ActionManager>(action); });
        const auto pose = [&part = group.child(0)] { return std::tuple{part.position, part.scale, part.rotation}; };
        // The pose is taken anew at each call, so a motion counts only if it happens from then on.
        // Four seconds leave room for motions that rest in between.
        const auto moves = [&] { return game.advanceUntil([&, before = pose()] { return pose() != before; }, 4); };

        // Long enough for a motion that runs only a few times to have ended.
        game.advance(15);
        EXPECT_TRUE(moves());
        ActionManager::PauseAllInScene(group);
        EXPECT_FALSE(moves());
        ActionManager::ResumeAllInScene(group);
        EXPECT_TRUE(moves());
        ActionManager::StopAllInScene(group);
        EXPECT_FALSE(moves());
    }
}

TEST(Decor, ACurveIsFollowedOnceAfterSevenSeconds) {
    Session game;
    Node& boat = openWith(game, [](Node& node) {
        auto& voyage = node.add<PathGeneratorBazier>();
        voyage.movingObject = node;
        voyage.waypoints = {{100, 50}, {300, 0}};
    });
    // Just short of the seven seconds, the boat must not have moved. By 8.2 seconds it is at the
    // last waypoint.
    game.advance(6.8);
    EXPECT_EQ(boat.position, Vec2{});
    game.advance(1.4);
    EXPECT_NEAR(boat.position.x, 300, 0.01);
}

TEST(Decor, BalloonsKeepComingButNeverPileUp) {
    Session game;
    Node& stream = openWith(game, [](Node& node) {
        // The pattern for the balloons is hidden and hangs beside the stream, not in it, so
        // childCount sees only the balloons sent out.
        Node& balloon = node.parent()->addChild("Balloon").hide();
        balloon.add<Balloon>(Rect::centred({400, 400}), 5.5F);
        auto& balloons = node.add<FlyingBloons>();
        balloons.baloon1 = balloons.baloon2 = balloon;
    });
    game.advance(3.5);
    EXPECT_EQ(stream.childCount(), 2);
    // After two minutes the count is still small, so old balloons must be leaving as new ones
    // come.
    game.advance(117.5);
    EXPECT_EQ(stream.childCount(), 5); // Six seconds' worth: three of the first kind and two of the second.
}

TEST(Decor, FriesSmokeOnlyBeyondTheBuffets) {
    // 124 and 125 are the two sides of the limit: the last level without smoke and the first with
    // it.
    for (const auto& [level, smokes] : {std::pair{124, false}, std::pair{125, true}}) {
        Session game;
        ItemsEconomy::level().levelNumber = level;
        openWith(game, [](Node& node) { node.add<CheckForFries>().smok = node.addChild("Smoke"); });
        game.frame();
        EXPECT_EQ(game.shows("Smoke"), smokes);
    }
}

} // namespace
} // namespace saltmarrow
