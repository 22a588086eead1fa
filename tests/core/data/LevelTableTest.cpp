/*
 * Checks how level records are read from JSON, which mistakes get one refused, and that the
 * shipped levels can be played. Most tests build a small table around one good record, sometimes
 * with a single piece of text changed, and then look at errors() and find(). The last two use the
 * shipped data: one walks through its levels, the other chooses a level through ItemsEconomy.
 */
#include "core/data/LevelTable.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/UnlockItems.h"
#include "playtest/KitchenSetup.h"

#include <gtest/gtest.h>

namespace saltmarrow {

namespace {

// The orders stand in reverse, so that a reader going by position instead of by number would swap
// the dishes. The second customer orders nothing, which is allowed here.
const std::string goodRecord = R"({"Time": 60, "Dishes": 0, "Thumbs Up": 0, "Coins": 90, "Key": 0, "Customer Time": 45,
    "Side Target Number": 2, "GP_NO": 0, "Unlock Items": [1, 0],
    "Customers": [{"Order 2": "D1", "Order 1": "A3"}, {}]})";

// Replaces the first occurrence only. The text must occur in the record, otherwise find gives npos
// and replace throws.
std::string changed(std::string_view from, std::string_view to) {
    std::string record = goodRecord;
    return record.replace(record.find(from), from.size(), to);
}

TEST(LevelTable, ReadsTiersByPositionAndOrdersByNumber) {
    const std::string withKey = changed(R"("Key": 0)", R"("Key": 1)");
    // The names of the tiers mean nothing; their positions count. "z" takes place 0, so "y" is
    // level 1, and "a" is its second sublevel although it sorts first. Its neighbours carry
    // another Key, so picking the wrong one would show.
    const LevelTable table(fmt::format(R"({{"any": {{"z": 0, "y": {{"b": [{0}], "a": {{"r": {1}}}, "c": [{0}]}}}}}})",
                                       withKey, goodRecord));
    ASSERT_TRUE(table.errors().empty()) << table.errors().front();
    // find counts sublevels from 1 but the record stores them from 0, so the one found as 1-2
    // holds 1. The customer without orders still counts towards the total of 2.
    const LevelRecord expected{.levelNumber = 1,
                               .subLevelNumber = 1,
                               .targetTime = 60,
                               .targetCoins = 90,
                               .targetCustomerTime = 45,
                               .totalCustomerOfLevel = 2,
                               .sideTarget = 2,
                               .keyNumber = 2,
                               .unlockItemNumbers = {1, 0},
                               .levelDataList = {{"A3", "D1"}, {}}};
    EXPECT_EQ(*table.find(1, 2), expected);
    EXPECT_EQ(table.find(2, 1), nullptr);
}

TEST(LevelTable, RefusesABadRecordByLevelAndMemberAndKeepsTheOthers) {
    const struct {
        // A row gives the text to replace, its replacement and the member that the error must
        // name. 2147483648 is one more than a 32-bit int holds. Renaming "Order 2" to "Order 3"
        // leaves a gap, and it is the missing number that gets reported.
        const char *from, *to, *member;
    } mistakes[] = {
        {"60", R"("60")", "Time"},
        {"90", "90.5", "Coins"},
        {"90", "2147483648", "Coins"},
        {R"("GP_NO": 0,)", "", "GP_NO"},
        {R"(Number": 2)", R"(Number": 4)", "Side Target Number"},
        {"[1, 0]", "[1, 99]", "Unlock Items"},
        {"[1, 0]", "[-1]", "Unlock Items"},
        {R"("D1")", R"("D5")", "Order 2"},
        {"Order 2", "Order 3", "Order 2"},
        {"{}", "7", "Customers"},
    };
    for (const auto& [from, to, member] : mistakes) {
        // Place 0 is left empty, the good record becomes 1-1 and the changed one 1-2. The mistake
        // must cost only 1-2.
        const LevelTable table(fmt::format("[[[], [[{}], [{}]]]]", goodRecord, changed(from, to)));
        ASSERT_EQ(table.errors().size(), 1U) << to;
        EXPECT_NE(table.errors()[0].find(fmt::format("level 1-2: \"{}\"", member)), std::string::npos)
            << table.errors()[0];
        EXPECT_TRUE(table.find(1, 1) && !table.find(1, 2)) << to;
    }
    EXPECT_EQ(LevelTable("{ not json").errors().size(), 1U);
}

TEST(LevelTable, RefusesABuffetWithTooFewOrders) {
    std::string before;
    // Fills the places from 0 up to the last story level with empty levels, so the record lands on
    // the first buffet, 121-1. Its two customers are fine for a story level but too few there.
    for (int level = 0; level <= lastStoryLevel; ++level) before += "[],";
    const LevelTable table(fmt::format("[[{}[[{}]]]]", before, goodRecord));
    ASSERT_EQ(table.errors().size(), 1U);
    EXPECT_NE(table.errors()[0].find("121-1"), std::string::npos);
}

TEST(LevelTable, EveryShippedLevelOrdersWhatItsCounterCanServe) {
    const LevelTable& table = LevelTable::shipped();
    EXPECT_EQ(table.errors(), std::vector<std::string>{});
    for (int level = 1; level <= lastLevel; ++level)
        for (int subLevel = 1; subLevel <= (isBuffetLevel(level) ? 1 : subLevelsPerLevel); ++subLevel) {
            SCOPED_TRACE(fmt::format("{}-{}", level, subLevel));
            const LevelRecord* record = table.find(level, subLevel);
            ASSERT_TRUE(record);
            // A count of exactly 1 catches both a dish that the counter lacks and one that its
            // menu lists twice.
            const std::vector<std::string> menu = menuOf(record->counter());
            for (const Order& order : record->levelDataList)
                for (const std::string& dish : order) EXPECT_EQ(std::ranges::count(menu, dish), 1) << dish;
            for (int needed : unlockNumbersNeededBy(*record))
                EXPECT_EQ(std::ranges::count(record->unlockItemNumbers, needed), 1);
        }
}

TEST(LevelTable, AFailedChoiceLeavesTheRecordAsItWas) {
    Session game;
    // This is the record in place before a level has been chosen.
    EXPECT_EQ(ItemsEconomy::level().levelNumber, 82);
    ASSERT_TRUE(ItemsEconomy::initializeData(2, 3));
    const LevelRecord chosen = ItemsEconomy::level();
    // The third sublevel is stored as 2. Asking for a fourth must fail without touching this
    // record, which the copy taken before proves.
    EXPECT_EQ(chosen.subLevelNumber, 2);
    EXPECT_FALSE(ItemsEconomy::initializeData(2, 4));
    EXPECT_EQ(ItemsEconomy::level(), chosen);
}

} // namespace

} // namespace saltmarrow
