/*
 * Checks how the jugs fill their glasses and what becomes of a glass afterwards. The pouring time
 * is stored before the counter opens, and the tests look in at moments worked out from it. They
 * cover pouring side by side or cup by cup, the soup button's choice of bowl, the waffle iron, the
 * lessons that follow a served drink, and a glass moved to a stand.
 */
#include "stations/machines/Jug.h"
#include "serving/holders/Glass.h"
#include "serving/holders/GlassHolder.h"
#include "serving/holders/GlassHolderManager.h"
#include "stations/machines/MachineBench.h"

namespace saltmarrow {
namespace {

struct Jugs : testing::Test, MachineBench {
    Jugs() { store().setInt("timerOfJuicer", 4); }
    Glass& glass(JugKind kind, std::size_t number) { return *kitchen->glassHolderManager->glassesOf(kind).at(number); }
};

TEST_F(Jugs, JuiceIsPouredSideBySideButTheCoffeeJugVisitsEachCupAndGoesHome) {
    buyEverything();
    open(Counter::Breakfast);
    const Node& jug = *game.find("BreakFastCoffee/Jug");
    const Vec2 home = glass(JugKind::BreakFastCoffee, 0).juicer->restPosition;
    game.advance(2.4);
    // With 0.4 s before the pour and 4 s for it, a glass at 2.4 s is (2.4 - 0.4) / 4 = half full.
    // Taking the third glass shows that none waits its turn.
    EXPECT_NEAR(glass(JugKind::BreakFastJuicer, 2).fullPicture->image().fillAmount, 0.5, 0.03);

    // The looks at 2.4, 6.9 and 11.4 s fall in the middle of cups 0, 1 and 2; by 15.9 s the jug is
    // back.
    for (int cup = 0; cup < 3; ++cup) {
        EXPECT_EQ(readyCount("D4"), cup);
        EXPECT_EQ(jug.position, glass(JugKind::BreakFastCoffee, cup).positionOfJug);
        EXPECT_EQ(jug.rotation, -45);
        game.advance(4.5);
        EXPECT_EQ(readyCount("D3"), 3);
    }
    EXPECT_EQ(jug.position, home);
    EXPECT_EQ(jug.rotation, 0);
    EXPECT_FALSE(game.shows("Stream"));
    EXPECT_FALSE(game.shows("Gauge"));
}

TEST_F(Jugs, EmptyUnwantedAndLockedGlassesAreNotServed) {
    store().setInt("timerOfJuicer", 8);
    open(Counter::Diner, {{"D1", "D1"}});
    awaitOrder();
    game.tap("Glass");
    game.advance(4);
    EXPECT_EQ(dishesServed(), 0);

    startAutoServe();
    game.advance(2);
    EXPECT_EQ(dishesServed(), 1) << "the two locked glasses hold nothing";
    EXPECT_TRUE(game.shows("Juicer/LockedGlass"));

    // Two drinks were ordered, so the next one made stays in its glass although the boost is on.
    game.advance(20);
    EXPECT_EQ(dishesServed(), 2);
    EXPECT_EQ(readyCount("D1"), 1);
}

TEST_F(Jugs, TheSoupButtonFillsTheFirstBowlThatIsOpenEmptyAndIdle) {
    store().setInt("UNLOCK_SOUP_GLASSES_1", 1);
    open(Counter::Seafood);
    const auto bowl = [this](std::size_t number) -> Glass& { return glass(JugKind::SoupBreakFastJuicer, number); };
    game.tap("SoupBreakFastJuicer");
    game.advance(2);
    game.tap("SoupBreakFastJuicer");
    // Bowls 0 and 1 are busy and bowl 2 is locked, so this third tap has nothing to fill. At 4.2 s
    // the first is done, while the second, begun at 2 s, is still filling.
    game.tap("SoupBreakFastJuicer");
    game.advance(2.2);
    EXPECT_TRUE(bowl(0).isFilled);
    EXPECT_TRUE(bowl(1).isWorking);

    game.advance(2.2);
    game.tap("SoupBreakFastJuicer");
    EXPECT_EQ(readyCount("S1"), 2);
    EXPECT_FALSE(bowl(0).juicer->isWorking());
}

TEST_F(Jugs, TheSoupButtonPassesOverAFullBowlAndALockedOneAtTheBuffetToo) {
    store().setInt("UNLOCK_SOUP_GLASSES_2", 1);
    for (const int levelNumber : {89, 124}) {
        LevelRecord record = recordFor(Counter::Seafood, {{"L1"}, {"L1"}, {"L1"}});
        record.levelNumber = levelNumber;
        open(record);
        // The first tap fills bowl 0. The second must pass over it, and over bowl 1, which was not
        // bought, and reach bowl 2.
        for (const int full : {0, 1}) {
            game.tap("SoupBreakFastJuicer");
            EXPECT_EQ(readyCount("S1"), full) << levelNumber;
            game.advance(4.3);
        }
        EXPECT_FALSE(glass(JugKind::SoupBreakFastJuicer, 1).isFilled);
        EXPECT_TRUE(glass(JugKind::SoupBreakFastJuicer, 2).isFilled);
    }
}

TEST_F(Jugs, SoupWaitsForTheLemonDrinkLessonExceptAtTheBuffet) {
    store().setInt("LemonDrinkTutorial", 0);
    for (const bool buffet : {false, true}) {
        LevelRecord record = recordFor(Counter::Seafood, {{"S1"}, {"S1"}, {"S1"}});
        if (buffet) record.levelNumber = 124;
        open(record);
        game.tap("SoupBreakFastJuicer");
        game.advance(4.3);
        EXPECT_EQ(readyCount("S1"), buffet ? 1 : 0);
    }
}

TEST_F(Jugs, AWaffleBakesOnceInItsClosedIronWhichThenOpens) {
    store().setInt("timerOfWafle", 3);
    open(Counter::Cafe);
    const Glass& waffle = glass(JugKind::WafleJuicer, 0);
    const Image& iron = waffle.juicer->originalJuicer->image();
    game.tap(waffle.node());
    game.advance(2);
    // A tap in mid-bake must not start it again: the waffle is due at 3 + 1.4 = 4.4 s and is
    // checked at 4.6 s, while a restart at 2 s would last until 6.4 s.
    game.tap(waffle.node());
    EXPECT_EQ(iron.sprite.name(), "waffle/closed-0");
    EXPECT_FALSE(waffle.emptyPicture->isShown());

    game.advance(2.6);
    EXPECT_EQ(iron.sprite.name(), "waffle/machine-0");
    EXPECT_EQ(waffle.fullPicture->image().fillAmount, 1);
    EXPECT_EQ(timesHeard("wafleSound"), 1);
}

TEST_F(Jugs, ServingADrinkLeadsTheTutorialOnToTheNextDish) {
    const std::tuple<Counter, const char*, const char*, double> lessons[] = {
        {Counter::Cafe, "D2", "isWafleTutorialPlayed", 0.65},
        {Counter::Seafood, "D6", "isSoupTutorialDone", 4.65},
        {Counter::Breakfast, "D3", "isD4TutorialPlayed", 7},
    };
    for (const auto& [counter, dish, flag, delay] : lessons) {
        store().setInt(flag, 0);
        open(counter, {{dish}});
        awaitOrder();
        game.tap(ready(dish).at(0)->node());
        // The flag must turn within 0.2 s of the given delay, so an early lesson fails as well as
        // a late one.
        game.advance(delay - 0.2);
        EXPECT_FALSE(store().isSet(flag)) << dish;
        game.advance(0.4);
        EXPECT_TRUE(store().isSet(flag)) << dish;
    }
}

TEST_F(Jugs, AGlassMovedToAStandIsOfferedOnlyUnderAutoServe) {
    open(Counter::Diner, {{"D1"}});
    awaitOrder();
    Glass& juice = glass(JugKind::Juicer, 0);
    auto& stand = juice.juicer->node().addChild("Stand", {300, 0}).add<GlassHolder>();
    for (const int autoServe : {0, 1}) {
        // The value written is also the number of dishes expected: 0 leaves the juice unserved on
        // the stand, 1 serves it.
        store().setInt("autoServeCustomersOn", autoServe);
        stand.placeGlassOnPosition(juice);
        game.advance(1);
        EXPECT_EQ(juice.node().parent(), &stand.node());
        EXPECT_EQ(dishesServed(), autoServe);
    }
}

} // namespace
} // namespace saltmarrow
