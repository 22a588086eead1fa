/*
 * Tests routines, delayed calls and tweens against a clock that the tests move by hand. Each piece
 * of work belongs to a component, and most tests start some, advance the session and compare what
 * was recorded with times worked out beforehand. Routines and callbacks write through pointers or
 * references to locals of the test, so those locals have to outlast the work.
 */
#include "engine/Stage.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;
using Time = Stage;

// Notes the game time after each wait and loops for ever, so it stops with its owner or the
// session. With realTime the wait follows the real clock, but the time noted is still game time.
Routine tick(std::vector<double>* moments, double period, bool realTime = false) {
    for (;;) {
        co_await Wait{period, realTime};
        moments->push_back(gameClock().gameSeconds());
    }
}

// Taking `act` by value keeps it in the routine's frame, which outlives the temporary passed in.
// Whatever `act` ends, the line after it still runs, since a routine can stop only at a wait;
// progress 1 marks that, and 2 would mean that it was resumed.
Routine actThenWait(std::function<void()> act, int* progress) {
    co_await seconds(0.1);
    act();
    *progress = 1;
    co_await seconds(0.1);
    *progress = 2;
}

TEST_F(Time, ARoutineThatEndsItselfOrItsOwnerRunsOnlyToItsNextWait) {
    const std::vector<std::function<void(Component&, Handle&)>> endings{
        [](Component& owner, Handle&) { owner.node().destroy(); },
        [](Component& owner, Handle&) { owner.node().hide().show(); },
        [](Component&, Handle& self) { self.stop(); },
    };
    for (const auto& end : endings) {
        Component& owner = actor();
        Handle self;
        int progress = 0;
        owner.restart(self, actThenWait([&] { end(owner, self); }, &progress));
        game.advance(1);
        EXPECT_EQ(progress, 1);
        EXPECT_FALSE(self.isRunning());
    }
}

// An inner routine lasts 0.2 seconds. After 0.3 one round is complete and the second has just set
// progress back to 1; after 0.4 both are done.
Routine twice(int* progress, int* rounds) {
    for (; *rounds < 2; ++*rounds) co_await actThenWait([] {}, progress);
}

TEST_F(Time, ARoutineCanWaitForAnother) {
    int progress = 0, rounds = 0;
    actor().run(twice(&progress, &rounds));
    game.advance(0.3);
    EXPECT_EQ(std::pair(rounds, progress), std::pair(1, 1));
    game.advance(0.1);
    EXPECT_EQ(std::pair(rounds, progress), std::pair(2, 2));
}

TEST_F(Time, AWaitOfNothingLastsOneFrame) {
    std::vector<double> moments;
    Component& owner = actor();
    // The routine starts within the first frame and ticks once in each later one, giving 0, 1 and
    // 2 moments. A zero wait that resumed at once would never leave the loop in tick.
    owner.after(0.01, [&] { owner.run(tick(&moments, 0)); });
    for (std::size_t frame = 0; frame < 3; ++frame) {
        game.frame();
        EXPECT_EQ(moments.size(), frame);
    }
}

TEST_F(Time, CallsAndTweensOutliveHidingButNotTheirNode) {
    Component &hidden = actor(), &destroyed = actor();
    Node& bystander = root().addChild();
    std::vector<std::string> heard;
    for (const auto& [owner, name] : {std::pair(&hidden, "hidden"), std::pair(&destroyed, "destroyed")}) {
        const auto hear = [&heard, word = name] { heard.emplace_back(word); };
        owner->after(0.5, hear);
        owner->tween().scale(2, 0.5F).call(hear);
        // The bystander stays alive, but this tween belongs to the owner and must end with it. So
        // the destroyed owner is heard 0 times and the hidden one 3 times.
        owner->tween(bystander).moveX(10, 0.5F).call(hear);
    }
    hidden.node().hide();
    destroyed.node().destroy();
    game.advance(1);
    EXPECT_THAT(heard, ElementsAre("hidden", "hidden", "hidden"));
    EXPECT_EQ(hidden.node().scale, Vec2(2, 2));
}

TEST_F(Time, ATweenCanBeKilledFromItsOwnCallback) {
    Component& owner = actor();
    int calls = 0;
    Tween held;
    // The callback kills its tween and also drops the handle while that tween is still running it.
    // The move to 200 and the loop must not follow, so x rests at 100.
    held = owner.tween().moveX(100, 0.2F).call([&] { ++calls, held.kill(), held = {}; }).moveX(200, 0.2F).loop();
    // Ends every tween from inside one of them, after y has reached 50 and before the move to 99.
    owner.tween().moveY(50, 0.3F).call([] { killAllTweens(); }).moveY(99, 0.1F);
    game.advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner.node().position, Vec2(100, 50));
    EXPECT_TRUE(gameClock().tweens.empty());
}

TEST_F(Time, TweensChainLoopPauseAndComplete) {
    Component& owner = actor();
    Node& node = owner.node();
    bool done = false;
    // A tween of no length finishes within the statement, callback included, with no frame needed.
    owner.tween().moveX(5, 0).call([&] { done = true; });
    EXPECT_TRUE(done && node.position.x == 5);

    Tween swing = std::move(owner.tween().moveX(105, 1, Ease::Linear).loop(Loop::PingPong));
    // Linear from 5 to 105 in one second, then back: at 1.2 seconds x is 105 - 20 = 85. The paused
    // 3 seconds do not count, so 0.3 more gives 85 - 30 = 55.
    game.advance(1.2);
    EXPECT_NEAR(node.position.x, 85, 0.1);
    swing.pause();
    game.advance(3);
    swing.resume();
    game.advance(0.3);
    EXPECT_NEAR(node.position.x, 55, 0.1);

    owner.tween().moveX(-7, 1).moveY(3, 1);
    game.advance(0.5);
    EXPECT_LT(node.position.x, 10) << "the tween started last writes last";
    killTweens(node, Channel::Paint);
    EXPECT_TRUE(swing.isRunning());
    // The first kill named another channel and left the moves running. This one matches, and
    // `true` takes them to their end values, half a second early.
    killTweens(node, Channel::Transform, true);
    EXPECT_EQ(node.position, Vec2(-7, 3));
}

TEST_F(Time, ScaleZeroFreezesTheGameButNotTapsOrRealTime) {
    Component& owner = actor();
    std::vector<double> inGameTime, inRealTime;
    int clicks = 0;
    owner.node().setTapArea({400, 400}).add<Button>([&] { ++clicks; });
    // The wait of 0.26 is just longer than the 0.25 that pass before the clock stops, so it never
    // ends. The tween covers 100 a second and halts at 25, while the real-time routine still ticks
    // 3 times in 3 seconds.
    owner.run(tick(&inGameTime, 0.26));
    owner.run(tick(&inRealTime, 1, true));
    owner.tween().moveX(100, 1, Ease::Linear);
    owner.after(0.25, [] { gameClock().timeScale = 0; });
    game.advance(3);
    game.tap(owner.node());
    EXPECT_TRUE(inGameTime.empty());
    EXPECT_EQ(inRealTime.size(), 3U);
    EXPECT_FLOAT_EQ(owner.node().position.x, 25);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Time, AShakeOrPunchIsPacedByItsEase) {
    // Unpaced, both swing back past where they began within a quarter of a second; eased in, they are still going out.
    using Wobble = Tween& (Tween::*)(Vec2, float, Ease);
    for (const auto& [name, wobble] :
         {std::pair<const char*, Wobble>{"shake", &Tween::shake}, {"punch", &Tween::punch}}) {
        for (const auto& [ease, swingsBack] : {std::pair{Ease::Linear, true}, std::pair{Ease::InCubic, false}}) {
            SCOPED_TRACE(fmt::format("{} {}", name, swingsBack ? "unpaced" : "eased in"));
            Component& owner = actor();
            Tween started = owner.tween();
            (started.*wobble)({10, 10}, 1, ease);
            bool out = false, back = false;
            game.afterFrame = [&, &x = owner.node().position.x] {
                out |= x > 0;
                back |= x < 0;
            };
            game.advance(0.25);
            // The hook refers to locals of this round and has to be cleared before they go out of
            // scope.
            game.afterFrame = nullptr;
            EXPECT_TRUE(out);
            EXPECT_EQ(back, swingsBack);
        }
    }
}

TEST_F(Time, ALongStallIsClamped) {
    // One step of 30 seconds moves the clock by longestFrame alone, so a stall cannot skip a
    // stretch of play.
    game.runtime().step(30);
    EXPECT_DOUBLE_EQ(gameClock().gameSeconds(), Runtime::longestFrame);
}

TEST(FrameRate, ThirtyAndOneHundredAndFortyFourGiveTheSameGame) {
    const auto play = [](double framesPerSecond) {
        std::vector<double> events;
        Session game({.framesPerSecond = framesPerSecond});
        Component& owner = scenes().root().add<Component>();
        // At 30 frames a second several of these waits end within one frame, and each has to be
        // noted at its own time rather than at the frame's. In 10 seconds there are 769 ticks of
        // 0.013 and 142 rounds of 0.07.
        owner.run(tick(&events, 0.013));
        // The random numbers land in the same list as the ticks, so a different order of events,
        // or a generator that starts differently in the second session, makes the two lists
        // differ.
        owner.tween().moveBy({3, 0}, 0.07F).call([&] { events.push_back(rng().range(0, 1000)); }).loop();
        game.advance(10);
        return events;
    };
    const std::vector<double> slow = play(30);
    EXPECT_EQ(slow.size(), 769U + 142U);
    EXPECT_EQ(slow, play(144));
}

} // namespace
} // namespace saltmarrow
