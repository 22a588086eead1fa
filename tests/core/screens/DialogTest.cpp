/*
 * Plays scripted taps against kit widgets in a Session and counts what their callbacks do. Each
 * scene is built inside game.open, which hands out links to the parts needed later, and advance
 * then lets the animations run. The counters are locals captured by reference, so a callback that
 * fires twice shows up as a wrong total.
 */
#include "core/screens/Rewards.h"
#include "playtest/Session.h"
#include "scenes/kit/Kit.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

TEST(Dialog, TakesNoTapWhileClosingAndWorksAgainWhenReopened) {
    constexpr Pop pop{0.9F, 0.2F, 0.5F, 0.2F};
    Session game;
    Link<Dialog> dialog;
    int bought = 0, closed = 0, tappedBehind = 0;
    game.open([&](Node& root) {
        kit::addButton(root, {.name = "Behind", .at = {-700, 0}}, [&] { ++tappedBehind; });
        const kit::DialogParts parts = kit::addDialog(root, {.name = "Offer", .restScale = pop.rest});
        dialog = parts.dialog;
        kit::addButton(parts.content, {.name = "Buy", .at = {200, 20}}, [&] {
            ++bought;
            dialog->close(pop, [&] { ++closed; });
        });
    });

    // The second round reuses the same dialog, so it fails if the first close leaves it deaf to
    // taps.
    for (int round = 1; round <= 2; ++round) {
        dialog->openAndPause(pop);
        game.advance(1);
        EXPECT_EQ(gameClock().timeScale, 0);
        EXPECT_NEAR(Session::middleOf(*game.find("Buy")).x, 200, 0.1) << "content is laid out in canvas pixels";
        // The first tap starts the close. The second, and the one on Behind, arrive while the
        // dialog is still closing and must count for nothing.
        game.tap("Buy");
        game.tap("Buy");
        game.tap("Behind");
        game.advance(1);
        EXPECT_EQ(bought, round);
        EXPECT_EQ(closed, round);
        EXPECT_TRUE(game.canTap("Behind"));
    }
    EXPECT_EQ(tappedBehind, 0);
}

TEST(Rewards, IconsLandOnce) {
    Session game;
    Link<Label> amount;
    game.open([&](Node& root) { amount = kit::addCurrencyPill(root, "Coins", "ui/coin", {-800, 480}).amount; });
    int landed = 0;
    flyToCounter(*amount, {.icon = "ui/gem", .counter = amount->node(), .landed = [&] { ++landed; }});
    game.advance(0.5);
    EXPECT_TRUE(game.shows("Flight"));

    game.advance(2);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(game.shows("Flight"));
}

} // namespace
} // namespace saltmarrow
