// Every stage on every rack is bought by taps, and the kitchen, after a restart, has to keep the dialog's promises.
#include "core/data/ProductsGame.h"
#include "core/kitchen/GameManager.h"
#include "playtest/player/AutoPlayer.h"
#include "serving/holders/CupCakes.h"
#include "serving/holders/Glass.h"
#include "serving/holders/Holder.h"
#include "serving/plates/Plate.h"
#include "stations/machines/Jug.h"
#include "stations/machines/Machine.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"
#include "upgrades/RackFixture.h"
#include "upgrades/UpgradeCatalogue.h"

#include <set>

namespace saltmarrow {

namespace {

using Names = std::set<std::string>;

// A set drops repeats, so this tells which pictures are present, not how many nodes use them.
Names spritesBelow(const Node& node) {
    Names names;
    for (const Image* image : node.getAll<Image>(true)) names.emplace(image->sprite.name());
    return names;
}

// The projection reads isLocked from each place and counts those for which it is false, so any
// station type with that member will do.
template <class Place>
int openCount() {
    return static_cast<int>(std::ranges::count(scenes().root().getAll<Place>(true), false, &Place::isLocked));
}

/// What the buy dialog says that a purchase brings.
struct Promise {
    // Comes from the dialog's Quantity row, the difference between its two figures.
    int places = 0;
    // Comes from the Advantage row. It may be coins, seconds or cupcakes, depending on the item's
    // effect, and is negative where the figure falls.
    int change = 0;
    // Only those shown for the next stage and not for the present one.
    Names pictures;
};

/// What a cook finds on a counter.
struct Findings {
    // Open stoves, plates, glasses and holders added together.
    int places = 0;
    int cupcakes = 0;
    Names pictures;
    /// By station, and by dish.
    std::map<std::string, double> seconds, coins;
};

/// The smallest change there is; a dish may hold two things whose shared price has risen.
double smallestChange(const std::map<std::string, double>& before, const std::map<std::string, double>& after) {
    // Zero means that nothing has been found yet, and it is also the answer when nothing moved.
    double smallest = 0;
    for (const auto& [name, value] : before) {
        // Throws if a name has gone, so both visits must find the same stations and dishes.
        const double change = after.at(name) - value;
        // Sizes are compared without their sign, but the sign is kept: rises of 5 and 10 give 5,
        // falls of 1 and 2 give -1. Differences up to 0.3 count as noise in the timing.
        if (std::abs(change) > 0.3 && (smallest == 0 || std::abs(change) < std::abs(smallest))) smallest = change;
    }
    return smallest;
}

// Runs once for each counter. A stage is checked by reading its promise on the rack, buying it,
// and comparing the findings of a kitchen visit before with one after.
class EveryUpgrade : public RackFixture, public testing::WithParamInterface<int> {
protected:
    // Has to return void because ASSERT_TRUE leaves the function with a bare return.
    void goToRack() {
        game.restart();
        // The level from which no item is held back by a lock any more, so each one can be picked.
        constexpr int lastGate = 101;
        openTargetScreen(lastGate);
        ASSERT_TRUE(shopper.enter());
        shopper.turnToRack(worldOfLevel(recordFor(counter, {}).levelNumber));
    }

    Promise readDialog() const {
        // A row that is not shown promises nothing and counts as 0. A row from 5 to 4 gives -1.
        const auto riseOf = [&](const std::string& row) {
            return game.shows(row) ? std::stoi(game.textOf(row + "/To")) - std::stoi(game.textOf(row + "/From")) : 0;
        };
        Promise promise{riseOf("Quantity"), riseOf("Advantage"), spritesBelow(*game.find("BuyUpgrade/Next"))};
        // A picture that the player already has is no news, so only the new ones remain to be
        // looked for.
        for (const std::string& known : spritesBelow(*game.find("BuyUpgrade/Now"))) promise.pictures.erase(known);
        return promise;
    }

    /// Sets everything going at once, and notes how long each station works for its first portion.
    std::map<std::string, double> timeStations(const GameManager& kitchen) {
        // The sources are tapped first, so that the stoves have something to cook when the clock
        // is read.
        for (const auto& source : kitchen.cookingItemManager->cookingItems) game.tap(source->node());
        std::map<std::string, std::function<bool()>> isWorking;
        for (const Stove* stove : scenes().findAll<Stove>())
            if (stove->unlockedNumber == 0)
                isWorking[kindOf(stove->kind).name] = [stove] { return !stove->itemOnStove->isCooked; };
        for (const Machine* machine : scenes().findAll<Machine>()) {
            if (!machine->traits().refillsItself) game.tap(machine->node());
            isWorking.emplace(machine->traits().name, [machine] { return machine->isWorking; });
        }
        for (const Jug* jug : scenes().findAll<Jug>()) {
            // The first glass stands for the whole jug; its time ends when it is filled.
            const Glass* glass = jug->glasses.front().get();
            // What starts the filling depends on the jug: a ladled one is tapped itself, others
            // through the glass, and one that refills itself needs no tap.
            if (!jug->traits().refillsItself())
                game.tap(jug->traits().filling == Filling::Ladled ? jug->node() : glass->node());
            isWorking.emplace(jug->traits().name, [glass] { return !glass->isFilled; });
        }
        std::map<std::string, double> seconds;
        const double start = gameClock().gameSeconds();
        EXPECT_TRUE(game.advanceUntil([&] {
            // The first idle moment of each station is kept, because emplace ignores later ones. A
            // machine that starts again therefore cannot spoil its time.
            for (const auto& [name, test] : isWorking)
                if (!test()) seconds.emplace(name, gameClock().gameSeconds() - start);
            return seconds.size() == isWorking.size();
        }));
        return seconds;
    }

    // Restarts first, so that what is found comes from the saved state and not from objects left
    // over from the purchase.
    Findings visitKitchen(bool servesEveryDish) {
        game.restart();
        Findings found;
        // Cupcakes left from the visit before would distort the difference between the two counts.
        store().setInt(GameConstants::totalCupCakes, 0);
        const GameManager& kitchen = openLevel(game, recordFor(counter, orders()));
        game.frame();
        found.places = openCount<Stove>() + openCount<Plate>() + openCount<Glass>() + openCount<Holder>();
        found.cupcakes = std::stoi(kitchen.cupCakes->cupcakeText->text);
        found.pictures = spritesBelow(scenes().root());
        // The layers are looked up by name as well, so a finer ingredient counts even while
        // nothing in the scene shows it.
        for (const std::string& dish : menuOf(counter))
            for (const std::string& layer : ProductsGame::layersOf(dish))
                found.pictures.insert(ProductsGame::getSprite(layer));
        // Comes after the other readings because its taps set the kitchen in motion.
        found.seconds = timeStations(kitchen);

        // Without this part the coins stay empty, and smallestChange then answers 0.
        if (!servesEveryDish) return found;
        // A level with a single order makes the first coins that come in the earnings of that one
        // dish.
        for (const Order& order : orders()) {
            const GameManager& level = openLevel(game, recordFor(counter, {order}));
            EXPECT_TRUE(AutoPlayer(game).playUntil([&] { return level.currentCoins > 0; }, 60));
            found.coins[order.front()] = level.currentCoins;
        }
        return found;
    }

    // One dish to an order; visitKitchen relies on this when it files the coins under the order's
    // first dish.
    std::vector<Order> orders() const {
        std::vector<Order> each;
        for (const std::string& dish : menuOf(counter)) each.push_back({dish});
        return each;
    }

    const Counter counter = static_cast<Counter>(GetParam());
};

TEST_P(EveryUpgrade, CostsItsPriceAndShowsInTheNextLevel) {
    using enum UpgradeEffect::Kind;
    for (const UpgradeKind& kind : upgradesOf(counter)) {
        // Each item from a kitchen with nothing bought, since some share their stages.
        for (const auto& [key, value] : Store::Values(store().all())) store().deleteKey(key);
        // Emptying the store also wiped what the fixture's constructor had set, so it is set again
        // here.
        skipIntroductions();
        spendFreeBoosts();
        // Serving every dish takes a level for each, which is only worth it where prices are what
        // changes.
        const bool isAboutCoins = kind.effect.kind == Dearer;
        Findings before = visitKitchen(isAboutCoins);

        for (const int price : kind.prices) {
            SCOPED_TRACE(fmt::format("{} for {}", kind.name, price));
            goToRack();
            // The 3 coins on top show that exactly the price is taken: 303 for a price of 300 must
            // leave 3.
            store().setInt(GameConstants::totalCoins, price + 3);
            shopper.pick(kind.name);
            // Must be read before the purchase, while the dialog still compares this stage with
            // the next.
            const Promise promise = readDialog();
            EXPECT_FALSE(game.showsText("not found"));
            game.tap("BuyUpgrade/Buy");
            EXPECT_EQ(coins.get(), 3);

            const Findings after = visitKitchen(isAboutCoins);
            EXPECT_EQ(after.places - before.places, promise.places);
            EXPECT_EQ(after.cupcakes - before.cupcakes, kind.effect.kind == MoreCupCakes ? promise.change : 0);
            EXPECT_EQ(smallestChange(before.coins, after.coins), isAboutCoins ? promise.change : 0);
            // Upgrades of other kinds must leave the times alone; smallestChange has then already
            // turned small jitter into 0.
            EXPECT_NEAR(smallestChange(before.seconds, after.seconds), kind.effect.kind == Faster ? promise.change : 0,
                        0.25);
            for (const std::string& picture : promise.pictures)
                EXPECT_TRUE(after.pictures.contains(picture)) << picture;
            // An empty promise would pass the checks above without proving anything.
            EXPECT_TRUE(promise.places > 0 || promise.change != 0 || !promise.pictures.empty());
            // Each stage is measured against the one before it, not against the bare kitchen.
            before = after;
        }
        goToRack();
        EXPECT_TRUE(game.shows(fmt::format("{}/Finished", kind.name))) << kind.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, EveryUpgrade, testing::Range(0, counterCount),
                         [](const auto& test) { return nameOf(static_cast<Counter>(test.param)); });

} // namespace

} // namespace saltmarrow
