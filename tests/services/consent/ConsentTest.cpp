/*
 * Opens each consent screen on its own and answers it by taps. The checks cover the gate before
 * loading, the simple dialogs, the tracking panel in both orientations, and the policy text with
 * its fallback.
 */
#include "../../core/map/MapFixture.h"

#include "scenes/menu/SpareScreens.h"
#include "services/consent/Consent.h"

namespace saltmarrow {
namespace {

using ConsentScreens = MapFixture;

TEST_F(ConsentScreens, TheGateHoldsItsLoaderUntilEitherAnswer) {
    const auto gate = [](Node& root) { addConsentGate(root, "Splash"); };
    for (const char* answer : {"Accept", "Decline"}) {
        game.open(gate);
        // Longer than the whole load takes. Loading starts only with the answer: 14.8 seconds
        // after it the scene is still waiting, and within another second it changes.
        game.advance(20);
        game.tap(answer);
        game.advance(14.8);
        EXPECT_EQ(game.textOf("Percent"), "");
        EXPECT_TRUE(game.advanceUntilScene("Splash", 1));
    }
    // With an answer already stored, the same load runs without any tap.
    store().setInt("ConsentValue", 2);
    game.open(gate);
    EXPECT_TRUE(game.advanceUntilScene("Splash", 16));

    // A scene that does not exist leaves the player on the loading screen.
    game.open([](Node& root) { addConsentGate(root, "Nowhere"); });
    game.advance(20);
    EXPECT_TRUE(game.shows("Loading"));
}

TEST_F(ConsentScreens, TheSimpleDialogsDifferInWhetherANoIsRemembered) {
    for (const bool askOnce : {false, true}) {
        const auto dialog = [askOnce](Node& root) { addSimpleConsent(root, askOnce); };
        game.open(dialog);
        game.frame();
        tap({"No"});
        EXPECT_FALSE(game.shows("Question"));
        game.open(dialog);
        game.frame();
        // Only the dialog that asks once remembers the refusal; the other asks again.
        EXPECT_EQ(game.shows("Question"), !askOnce);
    }
}

TEST_F(ConsentScreens, TheTrackingPanelSuitsTheScreen) {
    for (const auto& [size, layout] :
         {std::pair{Vec2{1920, 1080}, "Landscape/OK"}, {Vec2{1080, 1920}, "Portrait/OK"}}) {
        application().screenSize = size;
        game.open(addTrackingPanels);
        game.frame();
        tap({layout});
        EXPECT_FALSE(game.shows("Question"));
    }
}

TEST_F(ConsentScreens, ThePolicyTextGivesWayOnlyToPlainText) {
    store().setInt(GameConstants::isLanguageSelected, 1);
    openMap(game);
    using Answer = std::optional<std::string>;
    // No answer at all, an error page in HTML, and plain text. The first two must leave the
    // built-in text standing.
    for (const Answer& answer : {Answer(), Answer("<div>Not found</div>"), Answer("Our new policy.")}) {
        scenes().find<Consent>()->GetTextFromWWW([&](const std::string&, const auto& done) { done(answer); });
        EXPECT_EQ(game.showsText("Please make a choice."), answer != "Our new policy.");
    }
    EXPECT_TRUE(game.showsText("Our new policy."));
}

} // namespace
} // namespace saltmarrow
