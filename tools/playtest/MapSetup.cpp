/*
 * Writes the progress and the seen flags of a played save, then opens the map and moves about on
 * it. openMapAfter keeps the order that the steps need: the wins come before the popups, because
 * one popup flag is keyed by the star count, and all the writing comes before the scene is opened.
 * scrollMapTo and tapThrough then work on the open map through drags and taps.
 */
#include "playtest/MapSetup.h"

#include "core/data/GameConstants.h"
#include "core/data/RemoteValues.h"
#include "core/map/Launch.h"
#include "core/map/LevelProgress.h"
#include "meta/energy/StoredTime.h"

namespace saltmarrow {

void skipFirstLaunch() {
    store().setInt(GameConstants::isLanguageSelected, 1);
    store().setInt("ConsentValue", 2);
    for (Key flag : {"TutorialStart", "isWhatsNewSHowed", "isStarsModeStarted1"}) store().setInt(flag, 1);
}

void winLevels(int lastLevel, int subLevels) {
    for (int level = 1; level <= lastLevel; ++level) {
        LevelProgress::unlock(level);
        // The level after the last one won is left open too: winLevels(2) unlocks 1, 2 and 3.
        LevelProgress::unlock(level + 1);
        for (int won = 1; won <= subLevels; ++won) {
            store().setInt(keyOf(keyOf(GameConstants::levelNumber, GameConstants::subLevels), level), won);
            LevelProgress::collectStar(level);
        }
    }
    store().setInt(GameConstants::LevelNo, lastLevel);
}

void skipDailyRewards() {
    storeTimeNow(GameConstants::dailySpinInMiliSecondsToStore);
    storeTimeNow(GameConstants::subscriptionInMiliSecondsToStore);
}

void skipPopups() {
    for (Key flag :
         {"isLevel12BoostDone", "DefaultSPinDoneX", "isThirdLevelBounusDone", GameConstants::SpinWheelTutorial})
        store().setInt(flag, 1);
    skipDailyRewards();
    store().setInt("BoostRemoteInApp", RemoteValues::Get_NextOffer);
    // The key holds the present star count, so stars collected later lead to a key that this has
    // not set.
    store().setInt(keyOf("levelx_", LevelProgress::stars()), 1);
}

void openMap(Session& game) {
    game.open(menuSceneName);
    game.frame();
    game.advanceUntil([&] { return !game.shows("Splash"); });
    game.advance(1);
}

void openMapAfter(Session& game, int lastLevel, int subLevels) {
    skipFirstLaunch();
    winLevels(lastLevel, subLevels);
    skipPopups();
    openMap(game);
}

bool scrollMapTo(Session& game, std::string_view name) {
    constexpr float nearEnough = 760, longestDrag = 1400, openSea = 250;
    constexpr int mostDrags = 30;
    const Node* wanted = scenes().root().find(name);
    if (!wanted) throw Error("The map has no \"{}\"", name);
    for (int drags = 0; drags < mostDrags && std::abs(wanted->worldPosition().x) > nearEnough; ++drags) {
        const float before = wanted->worldPosition().x;
        // The drag is as long as the node's distance from the centre, up to 1400, and spread
        // evenly about x = -200: at 1000 the finger goes from 300 to -700, at 3000 from 500 to
        // -900.
        const float half = std::clamp(before, -longestDrag, longestDrag) / 2;
        game.drag({half - 200, openSea}, {-half - 200, openSea});
        // A finger on the sea stops the glide.
        game.tap(Vec2{-800, openSea + 100});
        // No movement at all means that further drags are pointless.
        if (wanted->worldPosition().x == before) break;
    }
    return game.canTap(*wanted);
}

void tapThrough(Session& game, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!game.canTap(name)) throw Error("\"{}\" cannot be tapped", name);
        game.tap(name);
        game.advance(2);
    }
}

} // namespace saltmarrow
