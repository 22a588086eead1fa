// Frantic, senseless tapping on each counter: nothing may jam, and nothing may be paid for twice.
#include "core/kitchen/PowerUp.h"
#include "serving/addons/AddOn.h"
#include "serving/holders/Glass.h"
#include "serving/holders/Holder.h"
#include "serving/holders/Product.h"
#include "serving/plates/ServingPlate.h"
#include "stations/machines/Jug.h"
#include "stations/machines/Machine.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/Stove.h"
#include "support/KitchenTest.h"

#include <random>

namespace saltmarrow {
namespace {

// Nothing higher up than this is tapped, which keeps the random taps on the counter and away from
// the bar.
constexpr float underTheTopBar = 430;

// Taps at random for a long time while keeping its own books of what was sent, then lets the
// kitchen settle and checks that each part is back in a state of rest. The parameters are the
// counter and whether it is boosted.
class Hammer : public KitchenTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    template <class Kind>
    static std::vector<Kind*> all() {
        return scenes().root().getAll<Kind>(true);
    }

    // Returns a copy. The list must not be empty, because the remainder is taken by its size.
    template <class List>
    auto pick(const List& list) {
        return list[dice() % list.size()];
    }

    /// A few taps at one spot, on anything that is on show, flying or not.
    void tapAtRandom() {
        std::vector<const Node*> things;
        for (const TapHandler* handler : counter->getAll<TapHandler>()) things.push_back(&handler->node());
        // Aims at a point and not at the chosen node, so whatever lies on top there takes the tap.
        const Vec2 at = Session::middleOf(*pick(things));
        if (at.y > underTheTopBar) return;
        // Five of the seven entries are a single tap; a double and a triple tap come up once in
        // seven each.
        for (int taps = pick(std::array{1, 1, 1, 1, 1, 2, 3}); taps > 0; --taps) game.tap(at);
    }

    /// Books each dish once, as it sets off for a customer.
    void keepAccounts() {
        // Runs after each frame. An item is booked on the first frame in which it is marked as
        // sent, and forgotten when the mark is gone, so a plate that is used again counts again,
        // while one that flies for many frames counts once.
        for (OrderServingScript* item : counter->getAll<OrderServingScript>()) {
            if (!item->isSentToCustomer) {
                std::erase(inFlight, Link(item));
            } else if (std::ranges::count(inFlight, Link(item)) == 0) {
                inFlight.emplace_back(item);
                ++dishesSent;
                // Taken at departure, while the item still carries the price of this serving.
                worthSent += item->priceOfServingItem;
            }
        }
    }

    // After the long wait, food still on a stove must have burnt, and a tap must be able to clear
    // it.
    void expectStovesAtRest() const {
        for (const Stove* stove : all<Stove>())
            if (const Link<CookingItem> item = stove->itemOnStove) {
                EXPECT_TRUE(item->isBurnt && game.canTap(item->node())) << item->node().path();
            }
        for (const CookingItem* item : all<CookingItem>()) {
            EXPECT_TRUE(item->isClickable || item->occupiesStove) << item->node().path();
            EXPECT_LT((item->node().scale - Vec2{1, 1}).length(), 0.01F) << item->node().path();
        }
    }

    // Looks for plates left halfway: in flight, under another parent than their own place, or
    // still scaled by an unfinished animation.
    void expectPlatesAtRest() const {
        for (const ServingPlate* plate : all<ServingPlate>()) {
            if (plate->isLocked) continue;
            EXPECT_TRUE(!plate->isOnItsWay() && game.canTap(plate->node())) << plate->node().path();
            EXPECT_EQ(plate->node().parent(), plate->originalPosition.get());
            EXPECT_LT(plate->node().position.length(), 0.01F) << plate->node().path();
            EXPECT_LT((plate->node().scale - Vec2{1, 1}).length(), 0.01F) << plate->node().path();
            EXPECT_LT((plate->parentOfItems->scale - Vec2{1, 1}).length(), 0.03F) << plate->node().path();
        }
        for (const AddOn* addOn : all<AddOn>()) EXPECT_FALSE(addOn->isBusy()) << addOn->node().path();
    }

    void expectMachinesAtRest() const {
        for (const Machine* machine : all<Machine>()) EXPECT_FALSE(machine->isWorking) << machine->node().path();
        for (const Gauge* gauge : all<Gauge>()) EXPECT_FALSE(gauge->node().isShown()) << gauge->node().path();
        for (const Jug* jug : all<Jug>()) {
            EXPECT_FALSE(jug->isWorking() || jug->poringImages->isShown()) << jug->node().path();
            for (const Link<Glass>& glass : jug->glasses) {
                if (glass->isLocked) continue;
                // An empty glass is at rest only where the jug waits for a tap; a jug that refills
                // itself must have filled it.
                EXPECT_TRUE(glass->isFilled || !jug->traits().refillsItself()) << glass->node().path();
                // The flag is compared as 0 or 1, so a half-filled picture fails in either state.
                EXPECT_EQ(glass->fullPicture->image().fillAmount, glass->isFilled) << glass->node().path();
                EXPECT_TRUE(game.canTap(glass->node()) && glass->node().position == glass->glassPosition)
                    << glass->node().path();
            }
        }
        for (const Holder* holder : all<Holder>()) {
            // A holder may stay empty only if its kind does not refill itself.
            EXPECT_FALSE(holder->isFree() && traitsOf(holder->kind).refillsItself) << holder->node().path();
            if (const Link<Product> item = holder->itemOnPlace) {
                EXPECT_TRUE(game.canTap(item->node()) && item->node().position.length() < 0.01F) << item->node().path();
                EXPECT_LT((item->node().scale - Vec2{1, 1}).length(), 0.01F) << item->node().path();
            }
        }
        // A product without a holder would have been left lying about with nothing to clear it.
        for (const Product* item : scenes().root().getAll<Product>()) EXPECT_TRUE(item->holder) << item->node().path();
    }

    // The fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 dice{1};
    Link<Node> counter;
    Links<OrderServingScript> inFlight;
    int dishesSent = 0, worthSent = 0;
};

TEST_P(Hammer, NothingJamsOrPaysTwice) {
    const auto which = static_cast<Counter>(std::get<int>(GetParam()));
    const bool boosted = std::get<bool>(GetParam());
    if (boosted) buyEverything();
    store().setInt(GameConstants::instantOfStoves, boosted);
    std::vector<Order> orders(100);
    const std::vector<std::string> menu = menuOf(which);
    for (Order& order : orders) order = {pick(menu), pick(menu), pick(menu)};
    LevelRecord record = recordFor(which, orders);
    record.targetCustomerTime = 20;
    open(record);
    // Has to be set after the level is open and before the hook and the first tap, as both search
    // below this node.
    counter = all<ServingPlate>().at(0)->originalPosition->parent();

    game.afterFrame = [this] { keepAccounts(); };
    for (int burst = 0; burst < 900; ++burst) {
        // Halfway through, so the boosted run covers tapping both without and with auto-serve.
        if (boosted && burst == 450) kitchen->powerUps->autoServePowerUpisActive();
        // Comes at bursts 299, 599 and 899: pausing and going on must not upset work in progress.
        if (burst % 300 == 299) {
            game.tap("Pause");
            press("PauseDialog/Continue");
        }
        tapAtRandom();
    }
    // Auto-serve comes to rest once every place is taken by somebody who waits for a plate.
    kitchen->customerManager->setTotalTimeOfCustomer(30000);
    // Waits in steps of 45 seconds until a whole step passes without a new dish being sent. The -1
    // makes sure that at least one step is taken.
    for (int before = -1; before != dishesSent; game.advance(45)) before = dishesSent;

    expectStovesAtRest();
    expectPlatesAtRest();
    expectMachinesAtRest();
    EXPECT_GT(dishesSent, 0);
    // The game's own count must agree with the books kept frame by frame; a dish counted twice
    // would put it above them.
    EXPECT_EQ(store().getInt(GameConstants::dishServingCounter), dishesSent);
    // Not an equality, since a dish can be sent without being paid for. More coins than worth sent
    // would mean a double payment.
    EXPECT_LE(kitchen->currentCoins, worthSent);
    // The hook refers to this fixture, so it is taken off while the fixture's members still exist.
    game.afterFrame = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Counters, Hammer, testing::Combine(testing::Range(0, counterCount), testing::Bool()));

} // namespace
} // namespace saltmarrow
