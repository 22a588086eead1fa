/*
 * Plays the game level by level until the goal is reached or nothing more can be won. Traveller
 * moves between results, map and target screen, Shopper buys upgrades before a level, and
 * AutoPlayer plays the kitchen. nextLevel chooses among the playable levels by the loss counts
 * that playKitchen keeps. The order within a round matters, since shopping and starting a level
 * both begin at the target screen.
 */
#include "playtest/campaign/Campaign.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/Level.h"
#include "core/map/LevelManager.h"
#include "playtest/player/AutoPlayer.h"
#include "playtest/player/Shopper.h"
#include "upgrades/UpgradeCatalogue.h"

#include <ranges>

namespace saltmarrow {

namespace {

constexpr int triesInARow = 3;

int coins() {
    return ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get();
}

bool isFinished(int level) {
    return LevelProgress::subLevelsWon(level) == subLevelsPerLevel;
}

/// Another stove, plate or glass is worth saving up for: it counts as this many times cheaper than a finer recipe.
constexpr int equipmentAppeal = 3;

// Serves for ranking alone; the real price is what has to be paid. Equipment at 900 feels like 300
// and so goes before a recipe at 400. The offer's name must be in its counter's catalogue, because
// the search result is dereferenced.
int feltPrice(const Shopper::Offer& offer) {
    const UpgradeKind& item = *std::ranges::find(upgradesOf(offer.counter), offer.name, &UpgradeKind::name);
    const bool isEquipment =
        item.effect.kind == UpgradeEffect::Kind::None || item.effect.kind == UpgradeEffect::Kind::Faster;
    return isEquipment ? offer.price / equipmentAppeal : offer.price;
}

} // namespace

bool Campaign::play() {
    // A first launch can lead straight into a kitchen, with no shopping before it, so that attempt
    // starts with nothing spent or bought.
    game.launch();
    while (!traveller.reachMap()) playKitchen({});
    while (!isThrough()) {
        const std::optional<int> level = nextLevel();
        if (!level) return false;
        traveller.restIfTired();
        traveller.openTargetScreen(*level);
        const int purse = coins();
        const int stages = shop();
        const Attempt attempt{.coinsSpent = purse - coins(), .stagesBought = stages};
        traveller.startLevel();
        playKitchen(attempt);
        traveller.reachMap();
    }
    return true;
}

int Campaign::stagesOnSale() {
    std::size_t stages = 0;
    for (int counter = 0; counter < counterCount; ++counter)
        for (const UpgradeKind& item : upgradesOf(static_cast<Counter>(counter))) stages += item.prices.size();
    return static_cast<int>(stages);
}

bool Campaign::isThrough() const {
    // In a rush it is enough to have played the last level; otherwise each level up to it needs
    // its full number of sub-levels won.
    if (options.rush) return LevelProgress::isPlayed(options.through);
    return std::ranges::all_of(std::views::iota(1, options.through + 1), isFinished);
}

/// Those it would rather play come first.
std::vector<int> Campaign::playableLevels() const {
    std::vector<int> levels;
    for (int level = 1; level <= options.through; ++level) {
        const Level& stone = *LevelManager::instance->level.at(level - 1);
        const bool beginsWorld = level == worldTable.at(worldOfLevel(level) - 1).firstLevel;
        if (!isFinished(level) && stone.checkIsLevelOpen() && (stone.isReached() || beginsWorld))
            levels.push_back(level);
    }
    // Sorts downwards by world, then puts unplayed levels of the goal's world first: (3, true)
    // comes before (3, false), and that before (2, false). The sort is stable, so equals stay in
    // ascending order of level.
    if (options.rush)
        std::ranges::stable_sort(levels, std::greater(), [this](int level) {
            const bool leadsToGoal =
                worldOfLevel(level) == worldOfLevel(options.through) && !LevelProgress::isPlayed(level);
            return std::pair(worldOfLevel(level), leadsToGoal);
        });
    return levels;
}

std::optional<int> Campaign::nextLevel() {
    for (int level : playableLevels())
        if (lossesInARow[level] < triesInARow) return level;
    // Here no playable level has tries left. After a win since the last such moment the counts are
    // wiped and the levels get another go, as upgrades may have become affordable. The flag is
    // cleared before the recursion, so if there is no playable level at all, the second call ends
    // here.
    if (!std::exchange(hasWonSinceStuck, false)) return std::nullopt;
    lossesInARow.clear();
    return nextLevel();
}

int Campaign::shop() {
    Shopper shopper(game);
    if (!game.shows("TargetScreen/Upgrade/Recommended") || !shopper.enter()) return 0;
    const auto preference = [here = ItemsEconomy::level().counter()](const Shopper::Offer& offer) {
        // false sorts before true, so offers for the counter about to be played come first, and
        // among those the lowest felt price.
        return std::pair(offer.counter != here, feltPrice(offer));
    };
    int bought = 0;
    for (auto offers = shopper.offers(); !offers.empty(); offers = shopper.offers(), ++bought) {
        const Shopper::Offer best = std::ranges::min(offers, {}, preference);
        // Stops at a favourite it cannot afford instead of taking something else, and so saves up
        // for it. With 300 coins, a stove at 600 that feels like 200 beats a recipe at 250, and
        // nothing is bought.
        if (best.price > shopper.coins() || !shopper.buy(best.name)) break;
    }
    shopper.leave();
    return bought;
}

void Campaign::playKitchen(Attempt attempt) {
    const GameManager& kitchen = *scenes().find<GameManager>();
    attempt.level = kitchen.levelNumber;
    attempt.subLevel = kitchen.subLevelNumber + 1;
    attempt.isFirstTry = std::ranges::none_of(attempts, [&](const Attempt& earlier) {
        return earlier.level == attempt.level && earlier.subLevel == attempt.subLevel;
    });

    const int purse = coins();
    const double begunAt = gameClock().gameSeconds();
    AutoPlayer player(game, {.tapSeconds = options.tapSeconds});
    attempt.won = player.playLevel();
    // playLevel also returns false when its time runs out, so this tells a lost level from one
    // that never finishes.
    if (!kitchen.hasEnded) throw Error("Level {}-{} does not end", attempt.level, attempt.subLevel);
    attempt.seconds = gameClock().gameSeconds() - begunAt;
    attempt.coinsEarned = coins() - purse;
    attempt.brokeSideRule = kitchen.sideTargetStatus;
    attempt.reached = kitchen.amountReached();
    attempt.wanted = kitchen.amountWanted();

    dishesServed.merge(player.dishesServed);
    lossesInARow[attempt.level] = attempt.won ? 0 : lossesInARow[attempt.level] + 1;
    hasWonSinceStuck |= attempt.won;
    attempts.push_back(attempt);
    if (afterAttempt) afterAttempt(attempt);
    // Nobody listens to these, and a whole game makes a great many.
    game.sounds.clear();
    game.log.clear();
}

} // namespace saltmarrow
