// Every text of every language: it is there, it can be set, and it fits where it is shown.
#include "core/data/LevelTable.h"
#include "engine/draw/Fonts.h"
#include "meta/localisation/LocalizedText.h"
#include "playtest/KitchenSetup.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace saltmarrow {
namespace {

using Texts = std::map<std::string, std::string>;

// A repeated key keeps its last value. A missing list, key or value throws through `at`, which
// fails the test that asked.
Texts textsOf(std::string_view file) {
    const auto document = nlohmann::json::parse(textAsset(fmt::format("lang/{}", file)));
    Texts texts;
    for (const auto& item : document.at("items")) texts[item.at("key")] = item.at("value");
    return texts;
}

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What is wrong with a label as it stands, if anything.
std::string faultOf(const Label& label) {
    constexpr float smallest = 24, rounding = 0.3F;
    if (has(label.text, LocalizationManager::missingTextString)) return "has no text";
    if (!fonts::canSet(label.text)) return "lacks a glyph";
    if (!label.fits()) return "leaves its box";

    // Something that is still popping up or flying off has not come to its size.
    for (const Node* node = &label.node(); node; node = node->parent())
        if (isTweening(*node) && label.fittedSize() >= smallest) return {};
    // Scaled parents count too: a label fitted at 30 under a scale of 0.75 is 22.5 px on screen
    // and is reported, since only sizes from 23.7 up pass.
    const float size = label.fittedSize() * label.node().worldTransform().yAxis.length();
    return size < smallest - rounding ? fmt::format("is {:.1f} px", size) : "";
}

class EveryLanguage : public testing::TestWithParam<std::string_view> {
protected:
    /// Reads the screen at the end of the shot, and before every tap on the way there.
    void proofRead(const Shot& shot) {
        // Every shot gets a fresh session, with the language loaded before the way there begins,
        // so that the screens are built in it.
        Session game;
        ASSERT_TRUE(LocalizationManager::shared().LoadLocalizedText(GetParam()));
        game.onTap = [&](Vec2) {
            for (const Label* label : game.labels())
                if (const std::string fault = faultOf(*label); !fault.empty() && reported.insert(label->text).second)
                    ADD_FAILURE() << fmt::format("\"{}\" {} in {} ({})", label->text, fault, shot.name,
                                                 label->node().name);
        };
        shot.reach(game);
        // No tap follows the last screen, so it is read by calling the handler directly.
        game.onTap({});
    }

private:
    // Texts already reported in this test, so that one shown on many screens fails only once.
    std::set<std::string> reported;
};

TEST_P(EveryLanguage, HasEveryKeyWithItsNumbersAndItsGlyphs) {
    // The first language file is the English one, and it sets the keys and placeholders that the
    // others must have.
    const Texts english = textsOf(LocalizationManager::languageFiles.front()), texts = textsOf(GetParam());
    EXPECT_EQ(texts.size(), english.size());
    for (const auto& [key, original] : english) {
        ASSERT_TRUE(texts.contains(key)) << key;
        const std::string& text = texts.at(key);
        EXPECT_TRUE(!text.empty() && fonts::canSet(text)) << text;
        for (const char* number : {"{0}", "{1}", "{2}"}) EXPECT_EQ(has(text, number), has(original, number)) << text;
        // More than three spaces means at least five words. Shorter texts, such as names, may well
        // be the same in two languages; the English file itself is let off by comparing whole
        // tables.
        const bool isSentence = std::ranges::count(original, ' ') > 3;
        EXPECT_TRUE(!isSentence || texts == english || text != original) << "left in English: " << text;
    }
}

TEST_P(EveryLanguage, FitsOnEveryScreen) {
    for (const Shot& shot : Shots::all())
        if (!shot.name.starts_with("sheet-")) proofRead(shot);
}

TEST_P(EveryLanguage, FitsEveryLineOfEveryStory) {
    for (const int level : {1, 11, 21, 41, 51, 81, 91, 101}) {
        proofRead({fmt::format("the story of level {}", level), [level](Session& game) {
                       if (level > 1) store().setInt("isGirlDisplayed", 1);
                       openLevel(game, level);
                       game.advance(8);
                       // Without this check a story that failed to start would leave the loop
                       // nothing to tap, and the test would pass unread.
                       ASSERT_TRUE(game.canTap("NextLine")) << level;
                       // Each tap reads the line on show before it moves on; the eight seconds let
                       // the next line settle first.
                       for (; game.canTap("NextLine"); game.advance(8)) game.tap("NextLine");
                   }});
    }
}

TEST_P(EveryLanguage, FitsEveryKindOfGoal) {
    // A kind is which of the three targets are set, together with the side target. Levels that
    // only differ in their amounts count as the same kind and are skipped.
    std::set<std::tuple<bool, bool, bool, int>> kinds;
    // Runs downwards, so each kind is read at the highest level that has it.
    for (int level = lastStoryLevel; level >= 1; --level) {
        for (int won = 0; won < subLevelsPerLevel; ++won) {
            // `won` counts from 0 and goals from 1: with none won at level 12, the goal is 12-1.
            const LevelRecord& goal = *LevelTable::shipped().find(level, won + 1);
            if (!kinds.emplace(goal.targetTime > 0, goal.targetCoins > 0, goal.targetDishes > 0, goal.sideTarget)
                     .second)
                continue;
            proofRead({fmt::format("the goal of level {}-{}", level, won + 1), [level, won](Session& game) {
                           winLevels(level, won);
                           openMapAfter(game, level - 1);
                           const std::string stone = fmt::format("Level {}", level);
                           // The level's stone may lie outside the part of the map in view, where
                           // it could not be tapped.
                           ASSERT_TRUE(scrollMapTo(game, stone));
                           tapThrough(game, {stone});
                           ASSERT_TRUE(game.shows("TargetScreen"));
                           game.tap("Target"); // it explains itself
                           game.advance(0.5);
                       }});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EveryLanguage, testing::ValuesIn(LocalizationManager::languageFiles),
                         [](const auto& file) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so localizedText_korean.json becomes korean.
                             const std::string stem = std::filesystem::path(file.param).stem();
                             return stem.substr(stem.find('_') + 1);
                         });

} // namespace
} // namespace saltmarrow
