#include "MapFixture.h"

#include "playtest/player/AutoPlayer.h"

namespace saltmarrow {
namespace {

class FirstMinutes : public MapFixture, public testing::WithParamInterface<const char*> {
protected:
    void winAndReturn() {
        ASSERT_TRUE(game.advanceUntilScene("GamePlay"));
        ASSERT_TRUE(AutoPlayer(game).playLevel());
        ASSERT_TRUE(game.advanceUntil([&] { return game.canTap("LevelComplete/Next"); }));
        game.advance(3);
        game.tap("LevelComplete/Next");
        ASSERT_TRUE(game.advanceUntilScene(menuSceneName));
        game.advance(2);
    }
};

TEST_P(FirstMinutes, LeadThroughTwoWinsAndSurviveARestart) {
    game.launch();
    game.advance(30);
    ASSERT_EQ(scenes().currentName(), menuSceneName) << "the chooser waits for a language";
    EXPECT_FALSE(game.shows("ConsentDialog")) << "consent waits for the language";
    tap({"LanguageChooser/Korean"});
    ASSERT_TRUE(game.canTap("ConsentDialog/Accept") && game.canTap("ConsentDialog/Decline"));
    EXPECT_EQ(game.textOf("ConsentDialog/Title"), "동의가 필요해요!");
    tap({GetParam()});
    EXPECT_TRUE(game.shows("Loading"));
    ASSERT_NO_FATAL_FAILURE(winAndReturn());

    EXPECT_FALSE(game.shows("Splash"));
    tap({"DailyBonus/Close", "WhatsNew/Next", "WhatsNew/Next", "WhatsNew/Next", "WhatsNew/Done"});
    while (game.shows("Close")) tap({"Close"});
    EXPECT_EQ(game.textOf("StarTotal"), "1");
    tap({"Settings", "Music", "Language", "Turkish", "Level 1"});
    EXPECT_EQ(game.textOf("TargetScreen/Title"), "1 - 2");
    tap({"TargetScreen/Play"});
    ASSERT_NO_FATAL_FAILURE(winAndReturn());
    const int earned = coins.get();
    EXPECT_GT(earned, 0);

    game.restart(60);
    game.launch();
    game.advance(30);
    EXPECT_TRUE(popups().isScreenClear()) << "neither consent nor a loading screen comes again";
    EXPECT_EQ(store().getInt("ConsentValue"), GetParam() == std::string("Accept") ? 2 : 1);
    EXPECT_EQ(game.textOf("StarTotal"), "2");
    EXPECT_EQ(game.textOf("Wallet/Coins"), std::to_string(earned));
    EXPECT_EQ(store().getString(GameConstants::isSeletedLanguage), "localizedText_turkish.json");
    EXPECT_FALSE(audio().isMusicPlaying());
    tap({"Settings"});
    EXPECT_TRUE(game.shows("Music/Off"));
    EXPECT_FALSE(game.shows("Sound/Off"));
}

INSTANTIATE_TEST_SUITE_P(EitherAnswer, FirstMinutes, testing::Values("Accept", "Decline"));

} // namespace
} // namespace saltmarrow
