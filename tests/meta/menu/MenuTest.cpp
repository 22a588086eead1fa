/*
 * Plays the title screen, the map and a few small dialogs through a simulated game, tapping nodes
 * by their paths and then checking what is shown, stored, heard or opened. Most tests first open
 * the map with no levels won and go on from there, while those for the transition cover, the
 * connection dialog and the small components open a scene of their own. Time moves only as far as
 * a test advances it, so the waits decide which state is seen. Saved values, wallets and
 * singletons are also reached directly where tapping alone would not set up the case.
 */
#include "../../core/map/MapFixture.h"

#include "meta/menu/GamesService.h"
#include "meta/menu/Loading.h"
#include "meta/menu/MainMenu.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/menu/SettingsMenu.h"
#include "meta/menu/SmallComponents.h"
#include "meta/menu/WorldCards.h"
#include "scenes/menu/SpareScreens.h"

namespace saltmarrow {
namespace {

using Menu = MapFixture;

// Both ways of staying must close the dialog, so the back key is pressed afresh for each. The quit
// flag is checked before and after the last button, which shows that opening the dialog does not
// quit by itself. The final part starts a level, so the back key arrives while the game is loading
// and must leave the dialog inactive.
TEST_F(Menu, AsksBeforeQuittingOnTheBackKeyButNotWhileLoading) {
    openMapAfter(game, 0);
    for (const char* stay : {"ExitDialog/PlayOn", "ExitDialog/Close"}) {
        game.back();
        game.advance(1);
        tap({stay});
        EXPECT_FALSE(game.shows("ExitDialog"));
    }
    game.back();
    game.advance(1);
    EXPECT_FALSE(application().quitRequested);
    tap({"ExitDialog/Quit"});
    EXPECT_TRUE(application().quitRequested);

    tap({"ExitDialog/Close", "Level 1", "TargetScreen/Play"});
    game.back();
    EXPECT_FALSE(scenes().root().find("ExitDialog")->isActive());
}

TEST_F(Menu, StampsTheInstallDateOnce) {
    // The clock starts on a leap day at 23:00. The restart adds 90,000 seconds, which is 25 hours,
    // so the second visit falls on March 2 and a date written again would show.
    gameClock().setWallMilliseconds(Clock::wallMillisecondsAt(2028, 2, 29, 23));
    openMapAfter(game, 0);
    game.restart(90'000);
    returnToMap();
    EXPECT_EQ(store().getString("installDateDay"), "02/29/2028");
}

TEST_F(Menu, FansOutItsSettingsOnTheTitleScreen) {
    openMapAfter(game, 0);
    // The fan stays open after the sound button, so the privacy button can be tapped in the same
    // pass.
    tap({"Home", "Settings", "Fan/Sound", "Fan/Privacy", "Decline"});
    EXPECT_EQ(audio().music(), "mainMenuMusic");
    // The fallback is 1, so a key that was never written fails this check instead of passing as
    // sound turned off.
    EXPECT_EQ(store().getInt("SoundStatus", 1), 0);
    EXPECT_EQ(store().getInt("ConsentValue"), 1);
    EXPECT_FALSE(game.shows("Loading"));
    // The same button that opened the fan now folds it away.
    tap({"Settings"});
    EXPECT_FALSE(game.shows("Fan/Sound"));

    // The chooser is opened before the restart and answered after it, so it has to be waiting on
    // the map again. Choosing a language must then leave no popup behind.
    tap({"Settings", "Fan/Language"});
    game.restart();
    returnToMap();
    tap({"LanguageChooser/English"});
    EXPECT_TRUE(popups().isScreenClear());
}

TEST_F(Menu, FoldsItsSettingsWithASoundAlsoWhenTheyAreFolded) {
    openMapAfter(game, 0);
    // Forgetting the earlier sounds leaves just those of the single tap on the coins.
    game.sounds.clear();
    tap({"Wallet/Coins"});
    // Clips are counted by the start of their names, so variants of one clip count together.
    const auto played = [&](std::string_view clip) {
        return std::ranges::count_if(game.sounds, [clip](const std::string& sound) { return sound.starts_with(clip); });
    };
    EXPECT_EQ(played("buttons"), 2) << "the shop's and the fan's";
    EXPECT_EQ(played("popDown"), 2);
}

// Three settings files are tried: a proper address, a number where text belongs, and JSON that
// breaks off. The last two must hide the button without stopping the game.
TEST_F(Menu, ShowsALinkOnlyWhenItHasAnAddress) {
    for (const auto& [settings, shown] : {std::pair{R"({"addresses": {"social": "https://example.org/us"}})", true},
                                          {R"({"addresses": {"social": 7}})", false},
                                          {R"({"addresses": )", false}}) {
        game.restart();
        ASSERT_TRUE(writeFile(application().dataFolder / "services.json", settings));
        // The file has to be in place before this restart, so that the new session begins with it.
        game.restart();
        openMapAfter(game, 0);
        tap({"Home"});
        ASSERT_EQ(game.shows("ContactUs"), shown) << settings;
        if (!shown) continue;
        tap({"ContactUs"});
        EXPECT_EQ(application().openedUrls, std::vector<std::string>{"https://example.org/us"});
    }
}

TEST_F(Menu, OpensTheMapAtAWorldCardThatHasItsKeys) {
    openMapAfter(game, 0);
    tap({"Home"});
    // The price is lowered to one, so a single stored key separates the refused tap from the
    // accepted one.
    game.find("World 3")->get<NewWorld>()->needKeys = 1;
    tap({"World 3"});
    EXPECT_TRUE(game.showsText("You need 1 stars to open this world"));

    store().setInt(GameConstants::keyValue, 1);
    tap({"Information/OK", "World 3"});
    // Read straight after the tap, while the loading screen is halfway. The new restaurant can be
    // tapped about three seconds later.
    EXPECT_EQ(game.textOf("Loading/Percent"), "50%");
    game.advance(3.1);
    EXPECT_TRUE(game.canTap("Restaurant 3"));

    const int before = gems.get();
    // Unlocking twice must pay the five gems once, so a repeated call may not add ten.
    for (int call = 0; call < 2; ++call) scenes().find<ActiveNewWorld>()->unlockWorld();
    EXPECT_EQ(gems.get(), before + 5);
}

TEST_F(Menu, PaysFreeCoinsOnlyForItsOwnVideo) {
    openMapAfter(game, 0);
    const int before = coins.get();
    // The tag says which screen asked for the video. The shop's tag must pay nothing here and the
    // menu's own pays 100; if both paid, the wallet would show 200 more.
    for (const char* tag : {"ShopCheck", "MainMenucheck"}) {
        GameConstants::checkForWatchVideo() = tag;
        MainMenuUI::instance->RewardedVideoComplete();
    }
    game.advance(1.5);
    EXPECT_EQ(game.textOf("Wallet/Coins"), std::to_string(before + 100));
}

TEST_F(Menu, WalksThroughTheGamesServiceDialogs) {
    openMapAfter(game, 0);
    addGamesService(scenes().root(), *MainMenuUI::instance->settings).clinkOnGameCenter();
    game.advance(2);
    tap({"GamesService/Coins", "GamesService/Achievements", "ShowAll", "AchievementsList/Close", "SignIn"});
    // A level that can be tapped proves that the last dialog no longer covers the map.
    EXPECT_TRUE(game.canTap("Level 1"));
}

TEST_F(Menu, KeepsTheTransitionCoverUpAcrossASceneChangeEvenWhenPaused) {
    game.open([](Node&) { addTransition(); });
    game.frame();
    Transition::Instance->run(Transition::Instance->transitiondelayed());
    // The second scene stops scaled time. The cover still has to last beyond 2.1 seconds and be
    // gone by 2.3, so it must outlive its scene and run on unscaled time.
    game.open([](Node&) { gameClock().timeScale = 0; });
    game.advance(2.1);
    EXPECT_TRUE(game.shows("Transition/Cover"));
    game.advance(0.2);
    EXPECT_FALSE(game.shows("Transition/Cover"));
}

TEST_F(Menu, KeepsTheNoConnectionDialogUpUntilThereIsOne) {
    application().isOnline = false;
    game.open(addNoInternetDialog);
    game.frame();
    // Retrying while still offline must keep the dialog, so the tap alone is not enough to close
    // it.
    tap({"Landscape/Retry"});
    EXPECT_TRUE(game.shows("Landscape"));
    application().isOnline = true;
    tap({"Landscape/Retry"});
    EXPECT_FALSE(game.shows("Landscape"));
}

TEST_F(Menu, SmallComponentsFollowTheScreenAndTheClock) {
    // One row of pixels separates the two cases: at 2400 by 1500 the node stays at 0, and at 1501
    // it moves down by 215.
    for (const auto& [height, y] : {std::pair{1500, 0.F}, {1501, -215.F}}) {
        application().screenSize = {2400, height};
        game.open([](Node& root) {
            Node& node = root.addChild("Passing");
            node.add<PositionWithScreenRes>();
            node.add<DestroyMe>();
            node.add<Label>();
            node.add<FPSDisplay>();
        });
        // The node must still be there after 4.9 seconds and gone after 5.2. The frame rate is
        // read in between, and a frame of a thirtieth of a second gives 33.3 ms.
        game.advance(4.9);
        EXPECT_EQ(game.find("Passing")->position.y, y);
        EXPECT_EQ(game.textOf("Passing"), "33.3 ms (30 fps)");
        game.advance(0.3);
        EXPECT_FALSE(game.shows("Passing"));
    }
}

} // namespace
} // namespace saltmarrow
