// The level data that ships, and the tool that writes it.
#include "core/data/LevelTable.h"
#include "core/data/UnlockItems.h"
#include "levels/Author.h"
#include "levels/Orders.h"
#include "levels/Recipe.h"
#include "scenes/menu/MapPlan.h"
#include "support/KitchenTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {

namespace {

using LevelData = KitchenTest;

// Collects copies of the shipped story records in playing order. Sub levels are looked up counting
// from 1.
std::vector<LevelRecord> storyRecords() {
    std::vector<LevelRecord> records;
    for (int level = 1; level <= lastStoryLevel; ++level)
        for (int subLevel = 1; subLevel <= subLevelsPerLevel; ++subLevel)
            records.push_back(*LevelTable::shipped().find(level, subLevel));
    return records;
}

// The record itself counts sub levels from 0, so the one found as (9, 2) holds 1 and is named
// "9-2".
std::string nameOf(const LevelRecord& record) {
    return fmt::format("{}-{}", record.levelNumber, record.subLevelNumber + 1);
}

TEST_F(LevelData, IsWhatThePlansGive) {
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts in full.
    EXPECT_TRUE(authorGameData() == textAsset("data/GameData.json")) << "It is stale: build the target `levels`.";
}

TEST_F(LevelData, TargetsRestOnThePricesThatTheKitchenPays) {
    for (const CounterPlan& plan : counterPlans()) {
        const Counter counter = counterOf(plan.levels.front().level, plan.gpNumber);
        for (const std::string& dish : menuOf(counter)) {
            // Each dish gets a level of its own with a single order, so the first coins to arrive
            // are the price of that dish and nothing else.
            open(recordFor(counter, {{dish}}));
            ASSERT_TRUE(AutoPlayer(game).playUntil([this] { return kitchen->currentCoins > 0; })) << dish;
            EXPECT_EQ(kitchen->currentCoins, recipeOf(dish, plan).price) << dish;
        }
    }
}

TEST_F(LevelData, NoTwoSubLevelsAreAlikeAndSideRulesAreASeasoning) {
    std::set<std::vector<Order>> orders;
    int sideRules = 0;
    // Reduces a record to which targets it sets, whatever their size, plus its side target. Two
    // neighbours of the same kind would feel alike even with different numbers.
    const auto kindOf = [](const LevelRecord& r) {
        return std::tuple(r.targetCoins > 0, r.targetDishes > 0, r.targetTime > 0, r.sideTarget);
    };
    LevelRecord before;
    for (const LevelRecord& record : storyRecords()) {
        SCOPED_TRACE(nameOf(record));
        // Inserting reports false for a list of orders that is already in the set, which catches
        // repeats anywhere in the story, not just between neighbours.
        EXPECT_TRUE(orders.insert(record.levelDataList).second);
        EXPECT_NE(kindOf(record), kindOf(before));
        EXPECT_TRUE(record.levelNumber >= 4 || record.sideTarget == 0);
        sideRules += record.sideTarget != 0;
        before = record;
    }
    // Side rules belong in about a quarter of the levels: 360 / 4 = 90, so 75 to 105 will do.
    EXPECT_NEAR(sideRules, 360 / 4.0, 15);

    for (int bonusLevel : {10, 40}) {
        const LevelRecord& replayed = *LevelTable::shipped().find(bonusLevel, subLevelsPerLevel);
        EXPECT_EQ(replayed.targetTime + replayed.sideTarget, 0) << bonusLevel;
    }
}

// Stars can open a world early, so no level may count on anything that an earlier one unlocked or taught.
TEST(LevelOrders, CanAllBeServedOnAFreshSave) {
    // Takes a copy, because the targets are rewritten below while the shipped table must stay as
    // it is.
    for (LevelRecord record : storyRecords()) {
        record.targetTime = record.targetCoins = record.targetDishes = record.sideTarget = 0;
        // With the other targets cleared, asking for as many thumbs up as there are customers
        // means that a win requires serving every one of them.
        record.targetThumbsUp = record.totalCustomerOfLevel;
        record.targetCustomerTime = 900;
        // A new session for each record keeps unlocks and lessons from one level out of the next.
        // The record has to be in place before the kitchen opens.
        Session game;
        ItemsEconomy::level() = record;
        game.open(kitchenSceneOf(record.levelNumber));
        EXPECT_TRUE(AutoPlayer(game).playLevel()) << nameOf(record);
    }
}

TEST_F(LevelData, ABadgeOnTheMapMeansSomethingNewOnTheCounter) {
    for (const auto& [level, badge] : MapPlan::shipped().badges) {
        // Compares the first sub level with that of the level before, so a badge needs a level
        // ahead of it in the table.
        const std::vector<int>& before = LevelTable::shipped().find(level - 1, 1)->unlockItemNumbers;
        std::vector<std::string> added;
        for (int number : LevelTable::shipped().find(level, 1)->unlockItemNumbers)
            if (std::ranges::count(before, number) == 0) added.emplace_back(unlockItemsOf(level)[number].ingredient);
        // Exactly one ingredient may be new, and its name has to end with the badge; "jam" is the
        // exception and stands for a topping.
        EXPECT_THAT(added, testing::ElementsAre(testing::EndsWith(badge == "jam" ? "topping" : badge))) << level;
    }
}

TEST_F(LevelData, APlayerWhoNeverTapsWinsNothing) {
    for (const LevelRecord& record : storyRecords()) {
        kitchen = openLevel(game, record.levelNumber, record.subLevelNumber + 1);
        EXPECT_GT(kitchen->amountWanted(), 0) << nameOf(record);
        // Every level must want something, but playing one out untouched is slow, so that is done
        // for levels 1, 21, 41 and so on.
        if (record.levelNumber % 20 != 1) continue;
        // Without taps the level still has to end by itself within 900 seconds, with nothing
        // reached.
        EXPECT_TRUE(game.advanceUntil([this] { return kitchen->isGameCompleted; }, 900)) << nameOf(record);
        EXPECT_EQ(kitchen->amountReached(), 0) << nameOf(record);
    }
}

} // namespace

} // namespace saltmarrow
