/*
 * Feeds the game random taps, waits, drags, pauses, clock jumps and relaunches, and checks the
 * accounts after each frame. play works in stretches of about 250 taps, and each ends with
 * findTheMap, which shows that there is a way home, and a check of the purchases. tapSomething
 * gathers its targets from the node tree and leans towards those tapped less often. The choices
 * made here draw on `dice` in turn, so one draw more or less changes everything that follows for a
 * given seed.
 */
#include "playtest/monkey/Monkey.h"

#include "core/data/GameConstants.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/Dialog.h"
#include "playtest/Books.h"
#include "playtest/WaysOut.h"
#include "playtest/player/AutoPlayer.h"

namespace saltmarrow {
namespace {

constexpr long tapsBetweenWalksHome = 250;
// At 0.3 seconds a step this allows about 180 seconds of game time.
constexpr int mostStepsHome = 600;
constexpr long tapsBetweenPictures = 25;
constexpr double longestLevel = 200;
constexpr double hour = 3600;

/// Every tap target on the canvas that has a handler, whether or not something covers it.
void collectTargets(Node& node, const Transform& parentToCanvas, std::vector<std::pair<Node*, Vec2>>& found) {
    if (!node.isActive() || (node.children().empty() && !node.tapTarget)) return;
    const Transform toCanvas = parentToCanvas * node.localTransform();
    if (node.tapTarget) {
        const Rect area = toCanvas.bounds(node.localTapArea());
        // The canvas is shrunk by 1 so that a layer just short of the edge still counts as full.
        // Such a layer lies over the nodes visited before it, so their targets are dropped; it
        // remains a target itself if it has a handler.
        const bool coversEverything = area.contains(canvasRect.grownBy(-1));
        if (coversEverything) found.clear();
        if (canvasRect.contains(area.centre()) && Input::handlerOf(&node)) found.emplace_back(&node, area.centre());
    }
    for (Node* child : node.children()) collectTargets(*child, toCanvas, found);
}

} // namespace

Vec2 Monkey::anywhere() {
    return canvasRect.min + canvasSize * Vec2{dice.between(0, 1), dice.between(0, 1)};
}

void Monkey::tapSomething() {
    std::vector<std::pair<Node*, Vec2>> targets;
    collectTargets(scenes().world(), {}, targets);
    Vec2 at = anywhere();
    if (!targets.empty() && dice.chance(0.9F)) {
        // Of two picks the less familiar is tapped: with counts 4 and 1 it is the second, whose
        // count becomes 2, and a tie goes to the first. References into a std::map stay valid when
        // the other path is inserted. The spot is chosen before the count changes, so that both
        // choices agree.
        const auto &one = dice.pick(targets), &other = dice.pick(targets);
        int &timesOne = familiarity[one.first->path()], &timesOther = familiarity[other.first->path()];
        at = timesOne <= timesOther ? one.second : other.second;
        ++(timesOne <= timesOther ? timesOne : timesOther);
    }
    // Hurried second taps are what most often gets paid twice.
    for (int repeats = dice.chance(0.15F) ? 2 : 1; repeats > 0; --repeats, ++taps) game.tap(at);
    if (targets.empty()) game.advance(0.5);
}

void Monkey::relaunch(double secondsAway) {
    game.restart(secondsAway);
    game.launch();
}

void Monkey::doSomething() {
    Runtime& runtime = game.runtime();
    // The limits below are cumulative: out of 1000 rolls, 780 are taps, 120 short waits, 30 back
    // keys and 30 drags, while the few from 996 up hand a kitchen to the automatic player.
    const int roll = dice.range(0, 1000);
    if (roll < 780) return tapSomething();
    if (roll < 900) return game.advance(dice.between(0.1F, 1.5F));
    if (roll < 930) return game.back();
    if (roll < 960) return game.drag(anywhere(), anywhere(), 0.1);
    if (roll < 970) return runtime.input.wheel(anywhere(), dice.between(-8, 8));
    if (roll < 980) return game.advance(dice.between(2, 10));
    // The range starts below zero, so the clock can also go back by up to two hours.
    if (roll < 987) return game.skipWallClock(dice.between(-2, 30) * hour);
    if (roll < 995) {
        runtime.setFocused(false);
        runtime.setPaused(true);
        game.skipWallClock(dice.between(0, 1) * hour);
        runtime.setPaused(false);
        return runtime.setFocused(true);
    }
    if (roll < 996) return relaunch(dice.between(0, 40) * hour);

    // Random taps never win a level, and there is much to see behind a win.
    const Link<GameManager> kitchen = scenes().find<GameManager>();
    // The link is tested before it is read, because the play may leave the kitchen and take its
    // manager away.
    if (kitchen) AutoPlayer(game).playUntil([&kitchen] { return !kitchen || kitchen->hasEnded; }, longestLevel);
}

void Monkey::look() {
    screens.insert(scenes().currentName());
    for (const Dialog* dialog : scenes().findAll<Dialog>()) screens.insert(dialog->node().name);
}

void Monkey::findTheMap() {
    for (int step = 0; step < mostStepsHome; ++step) {
        if (isOnTheMap(game)) return;
        // The ways out, as anybody would try them first; and any other tap, in case there are none.
        const char* wayOut = dice.pick(waysOut::toTheMap);
        if (game.canTap(wayOut))
            game.tap(wayOut);
        else if (dice.chance(0.3F))
            tapSomething();
        game.advance(0.3);
        // A tap on the way may ask the game to quit. The request is dropped, so that the walk goes
        // on and play does not relaunch because of it.
        application().quitRequested = false;
    }
    std::string onScreen;
    for (const std::string& text : game.texts()) onScreen += " | " + text;
    throw Error("no taps lead back to the map from '{}'{}", scenes().currentName(), onScreen);
}

void Monkey::play(long count) {
    game.afterFrame = [spent = 0]() mutable {
        books::checkBalances();
        const int spentNow = store().getInt(GameConstants::SpentTotalCoins);
        // Purchases are checked in frames where the total spent has changed, not in each one.
        // `spent` starts at 0, so a save with earlier spending is checked in its first frame.
        if (std::exchange(spent, spentNow) != spentNow) books::checkPurchases();
    };
    for (const long end = taps + count; taps < end;) {
        // Waits and drags leave `taps` alone, so a stretch lasts until enough taps are made. A
        // count of 600 gives stretches of 250, 250 and 100, less whatever tapSomething adds on the
        // walks home.
        for (const long walkHome = std::min(taps + tapsBetweenWalksHome, end); taps < walkHome;) {
            doSomething();
            if (application().quitRequested) relaunch(hour);
            if (dice.chance(0.25F)) look();
            if (taps % tapsBetweenPictures == 0) painter.paint(scenes().world(), canvasSize / 4);
        }
        findTheMap();
        books::checkPurchases();
    }
    game.afterFrame = nullptr;
}

} // namespace saltmarrow
