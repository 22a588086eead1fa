/*
 * Feeds damaged versions of the data files to the code that reads them and checks how the process
 * ends. A table pairs an asset with the call that makes the game read it. The test swaps in a
 * damaged text, triggers the read in a child process and expects a failure code and a single
 * printable line naming the asset.
 */
#include "core/data/ItemsEconomy.h"
#include "core/data/LevelTable.h"
#include "core/kitchen/ConversationManager.h"
#include "engine/assets/Rig.h"
#include "scenes/menu/MapPlan.h"

#include <gtest/gtest.h>

#include <iostream>

namespace saltmarrow {
namespace {

struct DataFile {
    const char* asset;
    void (*read)();
    /// Good JSON of the right shape, with which the game still cannot be played.
    const char* senseless;
};

const DataFile files[] = {
    {"data/GameData.json", [] { LevelTable::shipped(); }, "[[[], []]]"},
    {"data/dishes.json", [] { LevelTable::shipped(); }, R"({"layers": {}, "dishes": {}})"},
    {"data/economy.json", [] { ItemsEconomy::PRICE_OF_PATTY.get(); }, R"({"prices": {"priceOfPatty": -4}})"},
    {"data/Map.json", [] { MapPlan::shipped(); }, R"({"worlds": [], "starsNeededFromLevel": [], "badges": []})"},
    {"data/rigs.json", [] { Rig::named("chef"); }, R"({"rigs": {}})"},
    {"data/Stories.json", [] { readStories(); },
     R"([{"levelNo": 1, "counter": "diner", "customerNo": -1, "customerName": "", "lines": [["chef", "", ""]]}])"},
};

void readDamaged(const DataFile& file, const std::optional<std::string>& text) {
    replaceTextAsset(file.asset, text);
    try {
        file.read();
    } catch (const Error& error) {
        std::cerr << error.what();
        // Leaves at once, without destructors or exit handlers; cerr is unbuffered, so the message
        // is already out. If the read throws nothing, the function returns instead and the death
        // test fails.
        std::_Exit(EXIT_FAILURE);
    }
}

TEST(DataFiles, DamageIsToldInOneLineOfPlainTextThatNamesTheFile) {
    // A file is read once in a process, so each case gets a new one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const DataFile& file : files) {
        // The cases run from a missing file through a cut-off one, raw bytes with a line break and
        // JSON of a foreign shape to the senseless text. The raw bytes would break the expected
        // pattern if a message quoted them as they are.
        const std::optional<std::string> damages[] = {std::nullopt, textAsset(file.asset).substr(0, 200),
                                                      "\xf5\x01\n\xff", R"({"a": {"b": "c"}})", file.senseless};
        for (const auto& text : damages)
            EXPECT_EXIT(readDamaged(file, text), testing::ExitedWithCode(EXIT_FAILURE),
                        fmt::format("^[ -~]*{}[ -~]*$", file.asset))
                << text.value_or("missing");
    }
}

} // namespace
} // namespace saltmarrow
