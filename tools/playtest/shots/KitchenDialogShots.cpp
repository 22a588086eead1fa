/*
 * Pictures the dialogs, results, stories and tutorials that come up in or after a level. Most
 * shots start from play, which opens a small diner level and returns its GameManager, and then
 * either call that manager directly or pass it to finish to end the level. The coins given to play
 * decide the outcome against a target of 150, and the waits after finish decide which moment of
 * the results is caught. Shots of the introductions open a numbered level instead, without
 * skipIntroductions.
 */
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/UiMAnager.h"
#include "playtest/KitchenSetup.h"
#include "playtest/Shots.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {
namespace {

/// A diner with a customer waiting and some of its target earned.
GameManager& play(Session& game, const std::function<void(LevelRecord&)>& change = {}, int coins = 96) {
    // The order matters: introductions are skipped first, change then has the last word on the
    // record, and the level opens from the result. An empty change is allowed and leaves the
    // record as set here.
    skipIntroductions();
    LevelRecord record = recordFor(Counter::Diner, {{"A2", "D1"}, {"F1"}, {"A1"}, {"C1"}});
    record.subLevelNumber = 1;
    record.targetCoins = 150;
    record.targetTime = 90;
    if (change) change(record);
    GameManager& level = openLevel(game, record);
    game.advance(7);
    // Coins are credited directly instead of being earned by serving. The default of 96 falls 54
    // short of the target, while the 180 passed by the winning shots clears it.
    level.getAndSetTargetesThing(coins, 1, false);
    return level;
}

void finish(Session& game, GameManager& level, double thenWait) {
    level.timeEndOfLevel();
    // thenWait comes on top of a fixed five seconds, so 2.5, 3.9 and 8 show the results 7.5, 8.9
    // and 13 seconds after the level ends.
    game.advance(5 + thenWait);
}

void tapAndWait(Session& game, std::string_view name, double seconds = 2.5) {
    game.tap(name);
    game.advance(seconds);
}

// Opens the level by number and leaves the introductions on, since the tutorial is the subject.
// The first conversation is then skipped to reach the welcome.
void beginFirstLevel(Session& game) {
    openLevel(game, 1);
    game.advance(0.5);
    tapAndWait(game, "Skip", 0.5);
}

GameManager& playBonus(Session& game) {
    // Must be stored before play opens the level. The time target is cleared through change for
    // the same reason.
    store().setInt(GameConstants::bunusLevelCheck, 1);
    return play(
        game, [](LevelRecord& record) { record.targetTime = 0; }, 2140);
}

// clang-format off
const Shots screens{
    {"kitchen-combo", [](Session& game) {
        GameManager& level = play(game, [](LevelRecord& record) { record.sideTarget = 1; });
        // Needs a customer at the first place, which the seven seconds in play allow for. Three
        // additions of 5 in a row make the combo.
        for (int dish = 0; dish < 3; ++dish) level.uiManager->adComboCoins(5, level.customerManager->customerOnTableList[0]->node());
        game.advance(1);
    }},
    {"kitchen-bonus", [](Session& game) { playBonus(game).countBonusBin(); game.advance(1); }},
    {"kitchen-pause", [](Session& game) { play(game); tapAndWait(game, "Pause"); tapAndWait(game, "Music"); }},
    {"kitchen-leave", [](Session& game) { play(game); game.back(); game.advance(1); }},
    {"kitchen-loading", [](Session& game) { play(game).uiManager->loading->show(); }},
    {"kitchen-toast", [](Session& game) { play(game); kit::showToast(localized("Congratulations")); game.advance(1); }},
    {"kitchen-offer-time", [](Session& game) { finish(game, play(game), 2); }},
    {"kitchen-offer-customers", [](Session& game) { finish(game, play(game, [](LevelRecord& record) { record.targetTime = 0; }), 2); }},
    {"kitchen-rate", [](Session& game) { store().setInt(GameConstants::dialogueCounter, 5); finish(game, play(game, {}, 180), 2); }},
    {"results-appreciation", [](Session& game) { finish(game, play(game, {}, 180), 2.5); }},
    {"results-counting", [](Session& game) { finish(game, play(game, {}, 180), 3.9); }},
    {"results-win", [](Session& game) { finish(game, play(game, {}, 180), 8); }},
    {"offer-level-complete", [](Session& game) { finish(game, play(game, {}, 180), 8); tapAndWait(game, "Offer"); }},
    {"shop-kitchen", [](Session& game) { finish(game, play(game), 2); tapAndWait(game, "Buy"); }},
    {"results-missed", [](Session& game) { finish(game, play(game), 2); tapAndWait(game, "No", 3); }},
    {"results-side-rule", [](Session& game) {
        play(game, [](LevelRecord& record) { record.sideTarget = 2; }).setSideTargetStatus(2);
        game.advance(6);
    }},
    {"results-buffet", [](Session& game) {
        skipIntroductions();
        openLevel(game, 121).failBuffet(GameManager::ItemBurnt);
        game.advance(2);
    }},
    {"results-bonus", [](Session& game) { playBonus(game).bunusLevelOver(); game.advance(2); }},
    {"story-customer", [](Session& game) { openLevel(game, 1); game.advance(1); }},
    {"story-chef", [](Session& game) { store().setInt("isGirlDisplayed", 1); store().setInt(GameConstants::autoServeBoostFirstUse, 1); openLevel(game, 91); game.advance(1); tapAndWait(game, "NextLine"); }},
    {"tutorial-welcome", beginFirstLevel},
    {"tutorial-bun", [](Session& game) { beginFirstLevel(game); tapAndWait(game, "Begin", 7); }},
    {"tutorial-cafe", [](Session& game) { store().setInt("isGirlDisplayed", 1); openLevel(game, 11); game.advance(1); tapAndWait(game, "Skip", 7); }},
    {"tutorial-side-rule", [](Session& game) {
        play(game, [](LevelRecord& record) {
            record.sideTarget = 3;
            // Deleted inside change because that runs after skipIntroductions and before
            // openLevel. Deleted ahead of play, the key would be at the mercy of whatever
            // skipIntroductions stores.
            store().deleteKey(keyOf(GameConstants::runtutorialForSideTarget, 3));
        });
    }},
};
// clang-format on

} // namespace
} // namespace saltmarrow
