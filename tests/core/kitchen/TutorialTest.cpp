#include "core/kitchen/Tutorial.h"

#include "core/kitchen/ConversationManager.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/TutorialSteps.h"
#include "engine/input/Input.h"
#include "playtest/KitchenSetup.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

bool someoneIsOrdering() {
    return std::ranges::any_of(scenes().findAll<Customer>(), [](const Customer* customer) {
        return !customer->orderID.empty() && customer->orderID.front() != Customer::servedEntry;
    });
}

struct Lessons : testing::Test {
    Session game;

    Lessons() { store().setInt(GameConstants::autoServeBoostFirstUse, 1); }

    GameManager& begin(Counter counter, int level, std::vector<Order> orders) {
        LevelRecord record = recordFor(counter, std::move(orders));
        record.levelNumber = level;
        GameManager& manager = openLevel(game, record);
        for (const char* button : {"Skip", "Begin"})
            if (game.shows(button)) game.tap(button);
        return manager;
    }
    /// Waits for an overlay, and taps what it lights up until it goes. False if none comes.
    bool followTheHand() {
        if (!game.advanceUntil([&] { return game.shows("TutorialOverlay"); })) return false;
        const Node& overlay = *game.find("TutorialOverlay");
        EXPECT_EQ(game.textOf("Prompt"), "Tap Here");
        for (int tries = 0; tries < 10 && overlay.isShown(); ++tries) {
            game.advanceUntil(someoneIsOrdering);
            game.advance(1);
            if (overlay.isShown()) game.tap(overlay.worldPosition());
        }
        EXPECT_FALSE(overlay.isShown()) << "nothing to tap after " << Tutorial::instance->currentId;
        return !overlay.isShown();
    }
};

TEST_F(Lessons, FollowingTheHandAloneServesTheFirstOrderOfEachWorld) {
    struct Case {
        Counter counter;
        int level;
        std::vector<Order> orders;
        int steps;
    };
    const Case cases[] = {{Counter::Diner, 1, {{"A1"}, {"D1"}}, 5},
                          {Counter::Cafe, 11, {{"C1"}, {"D2"}, {"W1"}}, 6},
                          {Counter::Breakfast, 41, {{"E1"}, {"P1"}, {"D3"}, {"D4"}}, 9},
                          {Counter::Seafood, 81, {{"L1"}, {"F1"}, {"D6"}, {"S1"}}, 9}};
    for (const Case& lesson : cases) {
        SCOPED_TRACE(lesson.level);
        const GameManager& level = begin(lesson.counter, lesson.level, lesson.orders);
        int steps = 0;
        while (followTheHand()) ++steps;
        EXPECT_EQ(steps, lesson.steps);
        EXPECT_GT(level.currentCoins, 0);

        begin(lesson.counter, lesson.level, lesson.orders);
        EXPECT_FALSE(followTheHand()) << "each step runs once";
    }
}

TEST_F(Lessons, EveryStepHasAnOverlayOnItsOwnCounterAndIsSavedForIt) {
    begin(Counter::Grill, 21, {{"A1_0"}});
    game.advance(10);
    EXPECT_FALSE(game.shows("TutorialOverlay"));
    EXPECT_FALSE(store().isSet("isCakeBowlTutorialPlayed"));

    for (Counter counter : {Counter::Diner, Counter::Cafe, Counter::Breakfast, Counter::Seafood}) {
        openLevel(game, recordFor(counter, {{menuOf(counter).front()}}));
        for (const TutorialStep& step : tutorialSteps)
            EXPECT_TRUE(step.counter != counter || Tutorial::instance->bgsForTutorial[step.overlay]) << step.id;
    }
}

TEST_F(Lessons, TheFirstBurgerHoldsBackItsLaterStepsAndBeginsAgainWhenLeftHalfway) {
    const GameManager& level = begin(Counter::Diner, 1, {{"A1"}});
    const Vec2 patty = level.objectsForTutorial.at(1)->worldPosition();
    EXPECT_EQ(Input::handlerOf(Input::targetAt(patty)), nullptr);
    ASSERT_TRUE(followTheHand());
    EXPECT_NE(Input::handlerOf(Input::targetAt(patty)), nullptr);

    game.restart();
    const GameManager& again = begin(Counter::Diner, 1, {{"A1"}});
    game.tap("BunButton");
    while (followTheHand()) {
    }
    EXPECT_GT(again.currentCoins, 0);
}

TEST_F(Lessons, PausingFreesEverythingAndABuffetHoldsNothingBack) {
    const GameManager& level = begin(Counter::Diner, 1, {{"A1"}});
    game.tap("Pause");
    for (const Link<Node>& object : level.objectsForTutorial) EXPECT_TRUE(!object || object->tapTarget);
    EXPECT_TRUE(store().isSet(GameConstants::pattyPlateToturial));
    EXPECT_TRUE(openLevel(game, 121).objectsForTutorial.empty());
}

TEST_F(Lessons, ASideRuleIsExplainedOnce) {
    skipIntroductions();
    store().deleteKey("RunTutorialForSideTarget_2");
    LevelRecord record = recordFor(Counter::Diner, {{"A1"}});
    record.sideTarget = 2;
    for (bool explained : {true, false}) {
        openLevel(game, record);
        game.advance(1);
        EXPECT_EQ(game.showsText("Don't DISPOSE any item!"), explained);
        EXPECT_EQ(game.find("SideRule")->image().sprite, Sprite("ui/no-bin"));
    }
}

TEST_F(Lessons, EachCounterTellsItsStoryOnceWhileTheKitchenWaits) {
    store().setInt("isGirlDisplayed", 1);
    for (const ConversationInfo& story : readStories()) {
        SCOPED_TRACE(story.customerName);
        LevelRecord record = recordFor(story.counter, {{menuOf(story.counter).front()}});
        record.targetTime = 60;
        openLevel(game, record);
        for (const auto& line : story.lines) {
            game.advance(3);
            EXPECT_EQ(game.textOf("Speech"), line.text);
            EXPECT_EQ(game.shows("ChefName"), line.isChefTurn);
            game.tap("NextLine");
        }
        EXPECT_FALSE(game.shows("Story"));
        game.advance(1.1);
        EXPECT_EQ(game.textOf("Remaining"), "59");
        openLevel(game, record);
        EXPECT_FALSE(game.shows("Story"));
    }
}

} // namespace
} // namespace saltmarrow
