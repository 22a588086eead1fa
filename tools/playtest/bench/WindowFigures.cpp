/*
 * Measures the game inside this process: frame times, draw calls, logic time, scene changes and
 * peak memory. Each measurement opens its own Session, brings it to the same late save, and steps
 * it with drags, menus or the automatic player. Frame and logic times are gathered by the
 * afterFrame hook, while scene changes are stepped frame by frame; percentile then boils the
 * samples down to one value.
 */
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/map/Launch.h"
#include "playtest/KitchenSetup.h"
#include "playtest/MapSetup.h"
#include "playtest/Process.h"
#include "playtest/bench/Bench.h"
#include "playtest/player/AutoPlayer.h"
#include "playtest/player/Shopper.h"
#include "upgrades/UpgradeItemsManager.h"

namespace saltmarrow::bench {
namespace {

constexpr int framesMeasured = 120;
constexpr int lastLevel = 120;

double milliseconds(const Session::Cost& cost) {
    return (cost.logicSeconds + cost.drawingSeconds) * 1000;
}

/// A late save with everything bought, on which nothing opens by itself.
void prepareSave(Session& game) {
    // Off until a measurement turns it on, so that getting to the right scene does not spend time
    // on pictures.
    game.drawing = false;
    skipIntroductions();
    buyEverything();
    openMapAfter(game, lastLevel - 1);
}

struct Frames {
    double milliseconds = 0;
    int drawCalls = 0;
};

/// The median frame, and the most draw calls, while `play` steps the game.
Frames drawWhile(Session& game, const std::function<void()>& play) {
    std::vector<double> times;
    int calls = 0;
    game.drawing = true;
    game.afterFrame = [&] {
        times.push_back(milliseconds(game.lastFrame));
        calls = std::max(calls, game.lastFrame.drawCalls);
    };
    play();
    // The hook refers to local variables of this function, so it has to be gone before the return.
    game.afterFrame = nullptr;
    game.drawing = false;
    return {percentile(times, 0.5), calls};
}

Frames drawRush(Session& game, Counter counter, double seconds) {
    const std::vector<std::string> menu = menuOf(counter);
    std::vector<Order> orders(20);
    for (Order& order : orders) order = {rng().pick(menu), rng().pick(menu), rng().pick(menu)};
    const GameManager& kitchen = openLevel(game, recordFor(counter, orders));
    const auto isOrdering = [](const Link<Customer>& guest) { return !guest->orderID.empty(); };
    // Waits at most 60 seconds for exactly four customers with an order. Measuring an emptier
    // counter would make its frames look cheaper than a rush is.
    if (!game.advanceUntil(
            [&] { return std::ranges::count_if(kitchen.customerManager->customerOnTableList, isOrdering) == 4; }, 60))
        throw Error("the {} never had four customers", nameOf(counter));
    AutoPlayer player(game, {.tapSeconds = 0.25});
    const auto never = [] { return false; };
    // Two seconds go unmeasured, so that the samples begin with the player already at work. As
    // `never` does not hold, each of these calls runs to its time limit.
    player.playUntil(never, 2);
    return drawWhile(game, [&] { player.playUntil(never, seconds); });
}

/// From the map: the last level's target screen, every rack of upgrades, and every page of the shop, each shut again.
void browseMenus(Session& game) {
    const std::string stone = fmt::format("Level {}", lastLevel);
    if (!scrollMapTo(game, stone)) throw Error("The map cannot be scrolled to {}", stone);
    tapThrough(game, {stone});
    Shopper shopper(game);
    // The racks are turned through only if the upgrade shop can be entered. Either way the taps
    // below expect to start from the target screen.
    if (shopper.enter()) {
        for (int rack = 1; rack <= UpgradeItemsManager::rackCount; ++rack) shopper.turnToRack(rack);
        shopper.leave();
    }
    tapThrough(game, {"TargetScreen/Close", "Shop", "GemsTab", "BoostsTab", "ShopDialog/Close"});
}

} // namespace

// Sorts its own copy and picks one sample without interpolating: the index is share times (size -
// 1), rounded down. Of 9 samples, 0.5 gives index 4, the fifth smallest; of 120 it gives index 59;
// a share of 1 gives the largest. There has to be at least one sample, since size - 1 is unsigned
// and wraps at zero.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

Figures measureFrames(const Session::Options& options) {
    Session game(options);
    prepareSave(game);
    // At 60 frames per second this is 2 seconds for each counter, and the map gets four drags of 1
    // second.
    const double seconds = framesMeasured / options.framesPerSecond;
    const Frames map = drawWhile(game, [&] {
        for (int drag = 0; drag < 4; ++drag) game.drag({-700, -100}, {700, -100}, seconds / 2);
    });

    Frames busiest;
    const char* busiestName = "";
    for (int number = 0; number < counterCount; ++number) {
        const Frames rush = drawRush(game, static_cast<Counter>(number), seconds);
        if (rush.milliseconds > busiest.milliseconds) busiestName = nameOf(static_cast<Counter>(number));
        // The two maxima are kept apart, so the time and the draw calls may come from different
        // counters. The name belongs to the slowest one.
        busiest = {std::max(busiest.milliseconds, rush.milliseconds), std::max(busiest.drawCalls, rush.drawCalls)};
    }

    game.open([](Node& root) { root.addImage("splash/backdrop").image().size = canvasSize; });
    // A scene with a single full-canvas picture gives the floor, and three times its median frame
    // is the bar for both frame times.
    const double floor = drawWhile(game, [&] { game.advance(seconds); }).milliseconds;
    return {
        {fmt::format("frame of the busiest counter ({})", busiestName), "ms", busiest.milliseconds, 3 * floor, floor},
        {"frame of the scrolling map", "ms", map.milliseconds, 3 * floor, floor},
        {"draw calls on any counter", "", static_cast<double>(busiest.drawCalls), 25, 1},
        {"draw calls on the map", "", static_cast<double>(map.drawCalls), 25, 1}};
}

Figures measureLogic(const Session::Options& options) {
    Session game(options);
    prepareSave(game);
    std::vector<double> times;
    // Sets the hook just for the play passed in, so the frames spent on opening a level are left
    // out.
    const auto record = [&](const std::function<void()>& play) {
        game.afterFrame = [&] { times.push_back(game.lastFrame.logicSeconds * 1000); };
        play();
        game.afterFrame = nullptr;
    };
    record([&] { game.drag({-700, -100}, {700, -100}, 5); });
    for (const int level : {9, 19, 29, 49, 59, 89, 99, 109}) {
        openLevel(game, level, 3);
        record([&] { AutoPlayer(game).playLevel(); });
    }
    // The exchange leaves `times` empty, so the second percentile covers the bare scene alone.
    // Without it the floor would contain the levels' own samples.
    const double measured = percentile(std::exchange(times, {}), 0.99);
    game.open([](Node&) {});
    record([&] { game.advance(20); });
    return {{"game logic in a frame, 99th percentile", "ms", measured, 0.1, percentile(times, 0.99)}};
}

Figures measureSceneChanges(const Session::Options& options) {
    Session game(options);
    prepareSave(game);
    game.drawing = true;
    // The frame that builds the scene, and what the worst of the next few takes beyond an ordinary one.
    const auto change = [&](const std::string& scene) {
        scenes().load(scene);
        game.frame();
        const double first = milliseconds(game.lastFrame);
        std::vector<double> following;
        for (int frame = 0; frame < 9; ++frame) game.frame(), following.push_back(milliseconds(game.lastFrame));
        // With a first frame of 80 ms, then eight frames of 4 and one of 10, this is 80 + 10 - 4 =
        // 86 ms. Work that a scene puts off to a later frame is thus still charged to the change.
        return first + percentile(following, 1) - percentile(following, 0.5);
    };
    std::vector<double> toKitchen, toMap;
    for (const int level : {9, 19, 29, 49, 59, 89, 99, 109}) {
        openLevel(game, level);
        const std::string kitchen = scenes().currentName();
        // The result of this trip is dropped. It is there so that the kitchen is next loaded from
        // the map, and not from the same kitchen that openLevel has just opened.
        change(menuSceneName);
        toKitchen.push_back(change(kitchen));
        toMap.push_back(change(menuSceneName));
    }
    return {{"scene change to a kitchen, the slowest", "ms", percentile(toKitchen, 1), 150},
            {"scene change to the map, the slowest", "ms", percentile(toMap, 1), 150}};
}

Figures measureMemory(const Session::Options& options) {
    constexpr int levels = 50;
    constexpr int framesBetweenPictures = 300;
    // What the allocator and the driver keep for themselves varies by about this much.
    constexpr double noise = 5;

    Session game(options);
    prepareSave(game);
    long frames = 0;
    // Draws one frame in 300, which keeps the long run short and still lets the memory that
    // drawing takes show up in the peak. The flag is set after a frame, so it applies to the next
    // one.
    game.afterFrame = [&] { game.drawing = ++frames % framesBetweenPictures == 0; };
    // Twice through the same levels, over all the counters, racks and shop pages: what the second time needs beyond
    // the first is growth.
    std::array<double, 2> peaks{};
    for (double& peak : peaks) {
        for (int i = 0; i < levels / 2; ++i) {
            // Spreads 25 levels over the game: i = 0 gives 2, i = 1 gives 2 + 118 / 25 = 6, and i
            // = 24 gives 2 + 2832 / 25 = 115. The multiplication has to come before the division,
            // as these are integers.
            openLevel(game, 2 + i * (lastLevel - 2) / (levels / 2));
            AutoPlayer(game).playLevel();
            game.advance(8);
            gameClock().timeScale = 1;
            openMap(game);
            game.advance(8);
            browseMenus(game);
        }
        // VmHWM is the highest resident memory of the process so far and does not drop when memory
        // is freed. The second reading therefore includes the first, and the difference is what
        // the second round added.
        peak = Process::megabytes("VmHWM");
    }
    return {{"peak memory", "MB", peaks[1], 210, emptyWindowMegabytes()},
            {"growth of the peak from level 25 to level 50", "MB", peaks[1] - peaks[0], noise}};
}

} // namespace saltmarrow::bench
