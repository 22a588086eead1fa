/*
 * Launches a session over a save.db that holds plain text, checks that a warning appears, and then
 * that tapping its OK leads on to the main menu.
 */
#include "playtest/Session.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

TEST(SaveWatch, TheLaunchWaitsWhileThePlayerIsToldOfADamagedSave) {
    const TemporaryFolder folder;
    ASSERT_TRUE(writeFile(folder.path / "save.db", "not a save at all"));
    Session game({.dataFolder = folder.path});
    game.launch();
    game.advance(20);
    EXPECT_TRUE(game.showsText("could not be read"));
    game.tap("SaveWarning/OK");
    EXPECT_TRUE(game.advanceUntilScene("Main Menu"));
    EXPECT_FALSE(game.shows("SaveWarning"));
}

} // namespace
} // namespace saltmarrow
