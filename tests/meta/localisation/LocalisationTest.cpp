/*
 * Checks how a label follows the chosen language, when it keeps its own text, and what a bad
 * language file does. The fixture puts one label on an otherwise bare scene and replaces the
 * Korean file with two entries of its own, so the expected words do not depend on the real
 * translation. Tests then choose a file and read the label, hiding and showing it where it has to
 * refresh itself.
 */
#include "core/data/GameConstants.h"
#include "core/kitchen/ConversationManager.h"
#include "playtest/Session.h"
#include "scenes/kit/Kit.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

constexpr const char* korean = "localizedText_korean.json";
constexpr const char* turkish = "localizedText_turkish.json";

struct Localisation : testing::Test {
    Session game;
    Link<Label> label;

    void SetUp() override {
        provideKorean();
        game.open([this](Node& root) { label = kit::addText(root, "Paused", {}, {}); });
    }
    // The second entry swaps its placeholders and has one more than the caller fills.
    static void provideKorean() {
        replaceTextAsset(std::string("lang/") + korean, R"({"items": [{"key": "Paused", "value": "일시 정지"},
            {"key": "Level {0} - {1}", "value": "{1} / {0} {2}"}]})");
    }
    static bool choose(const char* file) { return LocalizationManager::shared().LoadLocalizedText(file); }
    void hideAndShow() {
        label->node().hide();
        game.frame();
        label->node().show();
        game.frame();
    }
};

TEST_F(Localisation, AChoiceReachesShownAndHiddenLabelsAndOutlivesARestart) {
    EXPECT_EQ(label->text, "Paused");
    ASSERT_TRUE(choose(korean));
    EXPECT_EQ(label->text, "일시 정지");
    // Inserted text is not searched again: "{1} / {0} {2}" takes 2 for {1} and the literal {1} for
    // {0}, while {2} has no argument and stays.
    EXPECT_EQ(localized("Level {0} - {1}", "{1}", 2), "2 / {1} {2}");
    EXPECT_EQ(localized("Exit"), "Localized text not found");

    // The label is hidden while the language changes, so it has to catch up when it is shown.
    label->node().hide();
    choose("localizedText_en.json");
    label->node().show();
    EXPECT_EQ(label->text, "Paused");

    choose(korean);
    game.restart();
    provideKorean(); // only now, so the start-up has to be repeated
    LocalizationManager::shared().CallingWithSavedLanguage();
    EXPECT_EQ(localized("Paused"), "일시 정지");
    EXPECT_EQ(GameConstants::selectedLanguage(), 2);
}

TEST_F(Localisation, ALabelKeepsWhatCodeWrote) {
    // Differs from the label's key, which marks it as written by code; neither a refresh nor a new
    // language may overwrite it.
    label->text = "2x Coins";
    label->node().get<LocalizedText>()->updateText();
    hideAndShow();
    EXPECT_EQ(label->text, "2x Coins");

    label->text = "35";
    hideAndShow();
    choose(korean);
    EXPECT_EQ(label->text, "35");
}

TEST_F(Localisation, ABadFileIsLoggedAndTheLanguageInForceStays) {
    choose(korean);
    const std::optional<std::string> files[] = {
        std::nullopt,
        "",
        "[1, 2",
        R"({"items": 3})",
        R"({"items": []})",
        R"({"items": [{"key": "Paused", "value": 7}]})",
        R"({"items": [{"key": "Paused", "value": "a"}, {"key": "Paused", "value": "b"}]})"};
    for (const auto& file : files) {
        SCOPED_TRACE(file.value_or("missing"));
        replaceTextAsset(std::string("lang/") + turkish, file);
        game.log.clear();
        EXPECT_FALSE(choose(turkish));
        ASSERT_EQ(game.log.size(), 1U);
        // Holds when both sides agree: the missing file must give exactly this message, and a file
        // that exists but is bad must give another.
        EXPECT_EQ(game.log[0] == fmt::format("Cannot find file! lang/{}", turkish), !file);
        hideAndShow();
        EXPECT_EQ(label->text, "일시 정지");
        EXPECT_EQ(GameConstants::selectedLanguage(), 2);
        EXPECT_EQ(store().getString(GameConstants::isSeletedLanguage), korean);
    }
    // A name that climbs out of the language folder is refused.
    EXPECT_FALSE(choose("../data/Stories.json"));
}

TEST_F(Localisation, EveryLineOfTheStoriesIsInTheEnglishFile) {
    for (const ConversationInfo& story : readStories()) {
        // A line without an entry would come back as the missing-text message and so differ from
        // itself.
        EXPECT_EQ(localized(story.customerName), story.customerName);
        for (const auto& line : story.lines) EXPECT_EQ(localized(line.text), line.text);
    }
}

} // namespace
} // namespace saltmarrow
