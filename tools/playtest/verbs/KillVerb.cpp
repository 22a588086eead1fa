// playtest kill: kills the real program at random moments of a shopping trip and a won level, and audits each save.
#include "core/data/ItemsEconomy.h"
#include "core/map/LevelProgress.h"
#include "playtest/Books.h"
#include "playtest/KitchenSetup.h"
#include "playtest/MapSetup.h"
#include "playtest/Verbs.h"
#include "playtest/campaign/Traveller.h"
#include "playtest/player/AutoPlayer.h"
#include "playtest/player/Shopper.h"
#include "playtest/real/RealGame.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <future>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;

constexpr int level = 8;
// audit() expects exactly this gain of gems in a save where the level is won, and no gain in the
// others.
constexpr int gemsForWin = 2;
constexpr int purchases = 3;
constexpr int windowsAtOnce = 20;
constexpr Vec2 windowSize{480, 270};

/// The game's assets, but the level is over after one glass of juice.
void writeShortLevel(const fs::path& assets) {
    fs::create_directories(assets);
    // These folders are only linked, but data is copied, because GameData.json is rewritten below
    // and a write through a link would change the game's own file.
    for (const char* folder : {"atlas", "audio", "fonts", "lang"})
        fs::create_directory_symlink(assetFolder() / folder, assets / folder);
    fs::copy(assetFolder() / "data", assets / "data");
    auto document = nlohmann::ordered_json::parse(textAsset("data/GameData.json"));
    // Finds a member by its position, counting from 0, whatever its key. This needs ordered_json,
    // which keeps the order of the file where plain json would sort the keys.
    const auto member = [](nlohmann::ordered_json & sequence, int place) -> auto& {
        return *std::next(sequence.begin(), place);
    };
    // update() sets just the three keys given and leaves the other members of the level as they
    // are.
    member(member(member(member(document, 0), level), 0), 0)
        .update(nlohmann::ordered_json::parse(R"({"Time": 0, "Coins": 1, "Customers": [{"Order 1": "D1"}]})"));
    if (!writeFile(assets / "data/GameData.json", document.dump())) throw Error("the short level cannot be written");
    replaceTextAsset("data/GameData.json", document.dump()); // read once, by the first session of this process
}

/// Returns the gems it holds.
int writeFirstSave(const fs::path& folder) {
    Session game({.dataFolder = folder});
    gameClock().setWallMilliseconds(Clock::systemWallMilliseconds());
    skipIntroductions();
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(20'000);
    openMapAfter(game, level - 1);
    Traveller(game).reachMap();
    return ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get();
}

struct Script {
    std::vector<TimedTap> taps;
    /// When coins were spent, and when the level was won.
    std::vector<double> turningPoints;
};

Script learnScript(const fs::path& save) {
    Session game({.dataFolder = save});
    gameClock().setWallMilliseconds(Clock::systemWallMilliseconds());
    Script script;
    // Runs after a frame and keeps the last pair between calls. exchange() stores the new pair and
    // returns the old one, so a time is noted only when they differ: (0, false) to (50, false)
    // marks a purchase, (50, false) to (50, true) the win.
    game.afterFrame = [&script, last = std::pair(0, false)]() mutable {
        const std::pair now(store().getInt(GameConstants::SpentTotalCoins), LevelProgress::isPlayed(level));
        if (std::exchange(last, now) != now) script.turningPoints.push_back(gameClock().realSeconds());
    };
    script.taps = rehearse(game, [&game] {
        Traveller traveller(game);
        Shopper shopper(game);
        traveller.reachMap();
        traveller.openTargetScreen(level);
        shopper.enter();
        for (int bought = 0; bought < purchases; ++bought) shopper.buy(shopper.offers().at(0).name);
        shopper.leave();
        traveller.startLevel();
        if (!AutoPlayer(game).playLevel()) throw Error("the level was lost in the rehearsal");
    });
    return script;
}

void playAndKill(const VirtualDisplay& display, const fs::path& save, const fs::path& assets, const Script& script,
                 double moment) {
    RealGame game(display, save, windowSize, assets);
    for (const TimedTap& tap : script.taps) {
        // Taps are taken to be in order of time, so the first one past the moment ends the replay.
        // With a moment of 10 s, a tap at 9.8 s is clicked and one at 10.1 s is not.
        if (tap.seconds > moment) break;
        game.waitUntil(tap.seconds);
        game.click(tap.at);
    }
    game.waitUntil(moment);
    // SIGKILL cannot be caught, so the program gets no chance to finish its work or close the
    // save.
    game.process().kill(SIGKILL);
}

/// Says how far the game had come.
const char* audit(const fs::path& save, int firstGems) {
    const Runtime reader({.dataFolder = save});
    if (store().takeTrouble() != Store::Trouble::None) throw Error("the save was damaged");
    books::checkBalances();
    books::checkPurchases();
    const bool won = LevelProgress::isPlayed(level);
    const int gems = ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get() - firstGems;
    // Three facts must agree: either level 8 is played, the gems have grown by 2 and level 9 is
    // unlocked, or none of these has happened.
    if (gems != (won ? gemsForWin : 0) || LevelProgress::isUnlocked(level + 1) != won)
        throw Error("a win was half granted");
    // The win is tested first, since a save with the win has spent coins as well.
    return won                                                  ? "afterTheWin"
           : store().getInt(GameConstants::SpentTotalCoins) > 0 ? "afterAPurchase"
                                                                : "beforeAnyPurchase";
}

bool killAgainAndAgain(const Arguments& arguments, nlohmann::ordered_json& report) {
    const int kills = arguments.subject.empty() ? 200 : std::stoi(arguments.subject);
    const TemporaryFolder scratch;
    const fs::path assets = scratch.path / "assets", first = scratch.path / "first";
    const auto saveOf = [&scratch](int run) { return scratch.path / std::to_string(run); };
    writeShortLevel(assets);
    const int firstGems = writeFirstSave(first);
    // The copies have to be made before learnScript(), which plays on in the first folder itself
    // and leaves it with the purchases and the win.
    for (int run = 0; run < kills; ++run) fs::copy(first, saveOf(run));
    const Script script = learnScript(first);

    // Every other kill is aimed at the few frames around a purchase or the win.
    Random dice(arguments.session.seed);
    std::vector<double> moments(kills);
    // All moments are drawn here, before any thread starts, so they do not depend on which window
    // takes which run. If the last turning point is at 60 s, an odd run is killed somewhere
    // between 0 and 64 s.
    for (int run = 0; run < kills; ++run)
        moments[run] = run % 2 == 0 ? dice.pick(script.turningPoints) + dice.between(-0.05F, 0.15F)
                                    : (script.turningPoints.back() + 4) * dice.between(0, 1);

    // The threads share this counter, and each takes the next run when it is done with one. It is
    // declared before the futures, whose destructors wait for their threads, so it outlives its
    // users even when an exception leaves this function.
    std::atomic<int> next = 0;
    std::vector<std::future<void>> windows(windowsAtOnce);
    for (auto& window : windows) {
        window = std::async(std::launch::async, [&] {
            const VirtualDisplay display;
            for (int run = next++; run < kills; run = next++)
                playAndKill(display, saveOf(run), assets, script, moments[run]);
        });
    }
    // get() waits for the thread and throws again here whatever ended it, so a failed window is
    // not passed over.
    for (auto& window : windows) window.get();

    std::map<std::string, int> outcomes;
    // Audits run one by one, after all windows are done, because they read the save through the
    // global store(). The first bad save throws, so the report is written only if every save
    // passed.
    for (int run = 0; run < kills; ++run) ++outcomes[audit(saveOf(run), firstGems)];
    report = {{"kills", kills}, {"savesSound", outcomes}};
    return true;
}

const Verb killVerb{"kill", "[N]: kill the real program at N random moments, and audit each save", killAgainAndAgain};

} // namespace
} // namespace saltmarrow
