/*
 * Runs the foods through their life on a stove: tapped at the source, cooked, then served, burnt
 * or binned. StoveBench opens a level of a counter that has the food, and the tests step its game
 * to moments just before and after a change is due. Stored times, purchases and level settings
 * have to be in place before open(), because the tests look at what the opened level makes of
 * them. A last group of checks builds stoves directly, without a game.
 */
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/FrameStove.h"
#include "stations/stoves/StoveManager.h"
#include "support/KitchenTest.h"

#include <set>

namespace saltmarrow {
namespace {

// Seconds between the tap on a source and the start of the cooking time; the timed tests add it to
// their waits.
constexpr double landingTime = 0.2;

/// A level of the counter that has this food.
LevelRecord levelFor(Food food) {
    using enum Food;
    // A food has to be listed under one of these counters before a StoveBench can be built for it.
    const std::pair<Counter, std::vector<Food>> counters[] = {
        {Counter::Diner, {Fish, Patty}},
        {Counter::Cafe, {Cakes}},
        {Counter::Grill, {Shashlik, ChiniesRice}},
        {Counter::Breakfast, {Egg, PanCake}},
        {Counter::StreetStall, {Dosa, Poori, Bhaji}},
        {Counter::Seafood, {Ghinga, FishChinese}},
        {Counter::SweetShop, {Jalaibi, Pratha, Kabab}},
        {Counter::Shawarma, {ShawarmaBread, ShawarmaMeat, MandiRice, MandiMeat}},
    };
    // The one customer wants the last dish on the menu, whichever food is asked for, so the order
    // does not tell which food is under test.
    for (const auto& [counter, foods] : counters)
        if (std::ranges::count(foods, food) > 0) return recordFor(counter, {{menuOf(counter).back()}});
    throw Error("No counter has {}", kindOf(food).name);
}

/// One food and its stoves, on their own counter.
struct StoveBench : KitchenBench {
    // The level is the bench's own copy, so a test can change its number or side target until
    // open() hands it over.
    explicit StoveBench(Food food) : kind(kindOf(food)), level(levelFor(food)) {}

    void open() {
        KitchenBench::open(level);
        game.advance(1);
    }
    Stove& stove(int number = 0) const { return *game.find(keyOf(kind.stove.name, number))->get<Stove>(); }
    // Needs food on stove 0. It is looked up again at each call, so after a new tap on the source
    // it gives the new copy, not the one before.
    CookingItem& item() const { return *stove().itemOnStove; }
    void tapSource() { game.tap(kind.name); }
    bool waitTillCooked() {
        return game.advanceUntil([&] { return item().isCooked; });
    }
    bool waitTillBurnt() {
        return game.advanceUntil([&] { return item().isBurnt; });
    }
    /// The picture that the player sees most of.
    std::string look() const {
        // The cooked picture lies over the raw one and fades in, so the raw one counts until the
        // other is more than half opaque: at 0.4 the raw name is returned, at 0.6 the cooked one.
        const Image& cooked = item().cookedPicture().image();
        return std::string((cooked.colour.a > 0.5F ? cooked : item().node().image()).sprite.name());
    }
    bool looks(std::string_view state) const { return look().find(state) != std::string::npos; }

    const FoodKind& kind;
    LevelRecord level;
};

TEST(Stoves, EveryKindCooksAndBurnsByItsStoredTimesAndIsClearedByATap) {
    for (const FoodKind& kind : foodKinds()) {
        SCOPED_TRACE(kind.name);
        StoveBench cook(kind.food);
        kind.stove.cookingTime.set(5);
        kind.stove.burningTime.set(3);
        cook.open();
        cook.tapSource();
        ASSERT_TRUE(cook.stove().itemOnStove);

        const double spreading = kind.food == Food::Dosa ? 1.5 : 0;
        // With 5 seconds to cook and 3 to burn, food is due to be cooked at 5.2 and burnt at 8.2.
        // The checks fall at 4.9, 5.3, 7.9 and 10.9, and a dosa's all come 1.5 later for its
        // spreading.
        cook.game.advance(landingTime + spreading + 4.7);
        // A tap on food that is still raw must neither finish it nor take it off the stove.
        cook.game.tap(cook.item().node());
        ASSERT_FALSE(cook.item().isCooked);
        cook.game.advance(0.4);
        EXPECT_TRUE(cook.item().isCooked);
        EXPECT_TRUE(cook.looks("-cooked") || cook.looks("-float")) << cook.look();
        cook.game.advance(2.6);
        EXPECT_FALSE(cook.item().isBurnt);
        cook.game.advance(3);
        EXPECT_TRUE(cook.looks("-burnt") || cook.looks("-char3")) << cook.look();
        EXPECT_TRUE(cook.stove().burntSmoke->isShown());

        // Kept apart from item(), which will soon mean the next copy. The link turns false once
        // the burnt one is destroyed.
        const Link<CookingItem> burnt = cook.item();
        cook.game.tap(burnt->node());
        EXPECT_FALSE(cook.stove().burntSmoke->isShown());
        cook.tapSource();
        cook.game.advance(1);
        EXPECT_FALSE(burnt);
        EXPECT_TRUE(cook.stove().itemOnStove);
    }
}

TEST(Stoves, NoTwoKindsShareAStoredTime) {
    std::set<std::string> keys;
    for (const FoodKind& kind : foodKinds())
        for (const StoredValue time : {kind.stove.cookingTime, kind.stove.burningTime}) {
            // insert() gives false for a key that is already there, so the message names the later
            // of the two kinds that clash.
            EXPECT_TRUE(keys.insert(time.key).second) << kind.name;
        }
}

TEST(Stoves, InstantFishLooksDoneAtOnceButAPattyStillTakesItsTimeToBrown) {
    for (const auto& [food, browning] : {std::pair{Food::Fish, 0.0}, {Food::Patty, 7.5}}) {
        StoveBench cook(food);
        cook.open();
        cook.stove().stoveManager->activeInstantCooking();
        cook.stove().stoveManager->saveBurntPowerUp();
        cook.tapSource();
        ASSERT_TRUE(cook.waitTillCooked());
        const Image& cooked = cook.item().cookedPicture().image();
        cook.game.advance(browning * 0.9);
        // Compares two truths: the picture is still partly clear, and some browning was expected.
        // The patty is looked at after 6.75 of its 7.5 seconds; for the fish both waits are zero,
        // so it must be opaque at once.
        EXPECT_EQ(cooked.colour.a<1, browning> 0);
        cook.game.advance(browning * 0.1);
        EXPECT_FLOAT_EQ(cooked.colour.a, 1);
    }
}

TEST(Stoves, FoodGoesToTheFirstFreeStoveThatIsBoughtOrNowhere) {
    StoveBench cook(Food::Patty);
    // A value of 2 leaves stove 1 locked while 1 means bought, so the second patty has to skip
    // from stove 0 to stove 2.
    store().setInt("UNLOCK_PATTY_STOVE_1", 2);
    store().setInt("UNLOCK_PATTY_STOVE_2", 1);
    cook.open();
    cook.tapSource();
    EXPECT_TRUE(cook.stove(0).itemOnStove);
    cook.tapSource();
    EXPECT_FALSE(cook.stove(1).itemOnStove);
    EXPECT_TRUE(cook.stove(2).itemOnStove);
    EXPECT_TRUE(cook.game.shows("PattyStove1/Lock"));
    EXPECT_FALSE(cook.game.shows("PattyStove2/Lock"));

    // Cleared so that only the third tap can be heard. With no stove free it must make neither a
    // sound nor a fifth item.
    cook.game.sounds.clear();
    cook.tapSource();
    EXPECT_TRUE(cook.game.sounds.empty());
    EXPECT_EQ(cook.game.find("Patty")->parent()->getAll<CookingItem>(true).size(), 4U) << "two sources, two patties";
}

TEST(Stoves, CookedFoodStopsBurningOnlyOnceAPlateTakesIt) {
    StoveBench cook(Food::Fish);
    cook.open();
    cook.tapSource();
    ASSERT_TRUE(cook.waitTillCooked());
    cook.game.tap(cook.item().node());
    EXPECT_TRUE(cook.stove().isFree());
    // Long enough for a burn that still counted for the food that left to show its smoke or gauge.
    cook.game.advance(20);
    EXPECT_FALSE(cook.stove().burntSmoke->isShown());
    EXPECT_FALSE(cook.stove().timer->node().isShown());

    cook.tapSource();
    ASSERT_TRUE(cook.waitTillCooked());
    cook.game.tap(cook.item().node()); // the only plate is taken
    EXPECT_TRUE(cook.waitTillBurnt());
}

TEST(Stoves, NothingBurnsOnAStovesTutorialLevelOrUnderTheBoost) {
    struct Case {
        Food food;
        int level;
        bool boost, burns;
    };
    // Shashlik comes twice, at levels 21 and 22, to pin down the one level on which it is spared.
    for (const Case test : {Case{Food::Fish, 1, false, false},
                            {Food::Shashlik, 21, false, false},
                            {Food::Shashlik, 22, false, true},
                            {Food::Poori, 55, true, false}}) {
        StoveBench cook(test.food);
        SCOPED_TRACE(keyOf(cook.kind.name, test.level));
        cook.level.levelNumber = test.level;
        store().setInt(GameConstants::autoOfStoves, test.boost);
        cook.open();
        cook.tapSource();
        ASSERT_TRUE(cook.waitTillCooked());
        // Where nothing burns, the wait runs to its limit and returns false, which is what proves
        // the absence.
        EXPECT_EQ(cook.waitTillBurnt(), test.burns);
    }
}

TEST(Stoves, FoodThatIsDoneBeforeItsFramesLooksCookedAndNotBurnt) {
    using enum Food;
    // The poori's frames take four seconds, the others' one.
    for (const auto& [food, time] :
         {std::pair{Poori, 0}, {Poori, 1}, {Poori, 3}, {Jalaibi, 0}, {ShawarmaBread, 0}, {ShawarmaMeat, 0}}) {
        StoveBench cook(food);
        SCOPED_TRACE(keyOf(cook.kind.name, time));
        cook.kind.stove.cookingTime.set(time);
        // Longer than the five seconds watched below, so a burn cannot be what changes the
        // picture.
        cook.kind.stove.burningTime.set(6);
        cook.open();
        cook.tapSource();
        cook.game.advance(landingTime + time + 0.1);
        ASSERT_TRUE(cook.item().isCooked);
        // Stops at the first picture that is not "-float", so false means the cooked look held
        // throughout.
        EXPECT_FALSE(cook.game.advanceUntil([&] { return !cook.looks("-float"); }, 5)) << cook.look();
    }
}

TEST(Stoves, ABurnAndItsBinningEachBreakTheirOwnSideRule) {
    for (const int rule : {ItemsEconomy::burnStatusNumber, ItemsEconomy::binStatusNumber}) {
        StoveBench cook(Food::Patty);
        cook.level.sideTarget = rule;
        cook.open();
        cook.tapSource();
        ASSERT_TRUE(cook.waitTillBurnt());
        // Under the burn rule the burning alone breaks it, and the round ends here. Under the bin
        // rule the status must still be false until the patty has reached the bin.
        ASSERT_EQ(cook.kitchen->sideTargetStatus, rule == ItemsEconomy::burnStatusNumber);
        if (cook.kitchen->sideTargetStatus) continue;
        cook.game.tap(cook.item().node());
        cook.game.advance(0.4);
        EXPECT_TRUE(cook.kitchen->sideTargetStatus);
    }
}

TEST(Stoves, FoodOnItsWayToTheBinTakesNoSecondTap) {
    StoveBench cook(Food::Patty);
    cook.open();
    cook.tapSource();
    ASSERT_TRUE(cook.waitTillBurnt());
    // The taps go to the node itself, because the stove may no longer hold the patty once the
    // first tap has sent it off.
    const Link<Node> flying = cook.item().node();
    cook.game.sounds.clear();
    for (int tap = 0; tap < 3; ++tap) cook.game.tap(*flying);
    EXPECT_EQ(cook.timesHeard("trash"), 1);
}

TEST(Stoves, TheThirdBurntItemInTheBinEndsABonusLevel) {
    StoveBench cook(Food::Patty);
    store().setInt(GameConstants::bunusLevelCheck, 1);
    cook.open();
    const GameManager& level = *cook.kitchen;
    for (int binned = 1; binned <= 3; ++binned) {
        cook.tapSource();
        ASSERT_TRUE(cook.waitTillBurnt());
        cook.game.tap(cook.item().node());
        // Time for the flight to the bin; the level is checked after each arrival, so ending at
        // the first or second would fail too.
        cook.game.advance(0.4);
        EXPECT_EQ(level.isGameCompleted, binned == 3);
    }
}

TEST(Stoves, ACopyHasTheBoughtPicturesAndThePriceOfTheMoment) {
    StoveBench cook(Food::Ghinga);
    store().setInt("UPGRADED_GHINGA_1", 1);
    store().setInt("UPGRADED_GHINGA_2", 1);
    cook.open();
    // Changed between the opening and the tap, so a price fixed when the level opened would show
    // up as a wrong one.
    ItemsEconomy::PRICE_OF_PATTY.set(13);
    cook.tapSource();
    EXPECT_EQ(cook.item().priceOfItem, 33);
    EXPECT_EQ(cook.item().plateCookingItemImage.name(), "lobster/lobster-2");
    EXPECT_TRUE(cook.game.find("Ghinga")->image().sprite.name().ends_with("-2"));
}

TEST(Stoves, TheRiceCookersLidLiftsForTheRice) {
    StoveBench cook(Food::MandiRice);
    cook.open();
    cook.tapSource();
    EXPECT_EQ(cook.stove().cover->rotation, -20);
    cook.game.advance(0.6);
    EXPECT_EQ(cook.stove().cover->rotation, 0);
}

TEST(Stoves, EmptyingAStoveAtAnyMomentLeavesNothingRunning) {
    // The first moment lies within the 0.2 seconds of landing, when the patty is still on its way
    // to the stove.
    for (const double moment : {0.05, 2.0, 9.0}) {
        StoveBench cook(Food::Patty);
        cook.open();
        cook.tapSource();
        const Link<CookingItem> patty = cook.item();
        cook.game.advance(moment);
        cook.stove().stoveManager->doFreeStoves();
        // Gives any timer or movement left behind by the emptying the time to show itself.
        cook.game.advance(20);
        EXPECT_FALSE(patty);
        EXPECT_TRUE(cook.stove().isFree());
        EXPECT_FALSE(cook.stove().timer->node().isShown() || cook.stove().burntSmoke->isShown());
    }
}

TEST(Stoves, FramesThatDoNotFitAreRefused) {
    const Frames three(3), four(4);
    EXPECT_NO_THROW(FrameStove(Food::Poori, {four, four, four, four}));
    // One set at a time is made shorter than the others, and a poori's stove must refuse it.
    // Shawarma bread must refuse even the four equal sets that a poori accepts, and a dosa an
    // empty set.
    EXPECT_THROW(FrameStove(Food::Poori, {four, three, four, four}), Error);
    EXPECT_THROW(FrameStove(Food::Poori, {three, four, four, four}), Error);
    EXPECT_THROW(FrameStove(Food::Poori, {four, four, three, four}), Error);
    EXPECT_THROW(FrameStove(Food::ShawarmaBread, {four, four, four, four}), Error);
    EXPECT_THROW(DosaStove(Frames{}), Error);
}

TEST(Stoves, SpreadingDosaDoesNotShowTheBurnGaugeOfTheOneBefore) {
    StoveBench cook(Food::Dosa);
    cook.open();
    cook.tapSource();
    ASSERT_TRUE(cook.waitTillBurnt());
    cook.game.tap(cook.item().node());
    cook.tapSource();
    // Still within the 1.5 seconds of spreading, when the gauge is up but must have gone back to
    // its first picture.
    cook.game.advance(1);
    const Gauge& gauge = *cook.stove().timer;
    EXPECT_TRUE(gauge.node().isActive());
    EXPECT_EQ(gauge.node().image().sprite.name(), gauge.counterImages[0].name());
}

} // namespace
} // namespace saltmarrow
