/*
 * Plays short levels on the game clock and checks the life of a customer: arrival, patience,
 * anger, payment and departure. A test opens a kitchen from a record, waits for a guest with
 * awaitOrder and serves it by tapping the juice glass. Waiting is done in game time, so the
 * expected seconds follow from the record's customer time and the size of the order.
 */
#include "serving/holders/CupCakes.h"
#include "serving/holders/Glass.h"
#include "support/KitchenTest.h"

namespace saltmarrow {

namespace {

class Customers : public KitchenTest {
protected:
    // The record is taken by value, so the caller's own keeps its customer time.
    void openWithPatience(LevelRecord record, int seconds) {
        record.targetCustomerTime = seconds;
        open(record);
    }

    // The state must be a reference to the guest's own member, since a copy would not change while
    // the clock runs. It gives up after 100 seconds without reporting it, so callers have to check
    // the number returned.
    double secondsUntil(const bool& state) {
        const double start = gameClock().gameSeconds();
        game.advanceUntil([&] { return state; }, 100);
        return gameClock().gameSeconds() - start;
    }

    static std::string_view animationOf(const Customer& guest) {
        return guest.CustAnimation->get<SkeletonView>()->animationName();
    }

    const Links<Customer>& atCounter() const { return kitchen->customerManager->customerOnTableList; }
};

TEST_F(Customers, FourComeByTheClockAndThenOneForEachWhoLeaves) {
    open(juiceBar(6));
    // The gaps between arrivals grow: 5, 7 and then 9 seconds after the first guest at 3.
    for (std::size_t count = 1; double due : {3, 8, 15, 24}) {
        game.advanceUntil([&] { return atCounter().size() == count; });
        EXPECT_NEAR(gameClock().gameSeconds(), due, 0.1);
        ++count;
    }
    game.advance(20);
    // Six customers less the four at the counter. The 20 seconds show that a full counter holds
    // the others back.
    EXPECT_EQ(game.textOf("Remaining"), "2");

    // Kept as a link because the front of the list becomes another guest once this one leaves.
    const Link<Customer> earliest = atCounter().front();
    tapJuice();
    game.advance(5);
    EXPECT_FALSE(earliest->isWaiting);
    EXPECT_EQ(atCounter().size(), 4U);
    EXPECT_EQ(game.textOf("Remaining"), "1");
}

TEST_F(Customers, ATutorialLevelSendsOneAtATime) {
    kitchen = openLevel(game, 41, 1);
    // By the clock of an ordinary level, three guests would have come in this time.
    game.advance(20);
    EXPECT_EQ(atCounter().size(), 1U);
}

TEST_F(Customers, PatienceGrowsWithTheOrderAndAngerComesHalfWay) {
    // Patience is a share of the level's 36 seconds: a third for one dish, half for two and all of
    // it for three. Anger is then due after 6, 9 and 18 seconds, and the end after as many again.
    for (const auto& [dishes, patience] : {std::pair{1, 12}, {2, 18}, {3, 36}}) {
        openWithPatience(juiceBar(1, dishes), 36);
        const Customer& guest = awaitOrder();
        EXPECT_NEAR(secondsUntil(guest.isAngery), patience / 2.0, 0.1);
        EXPECT_NEAR(guest.patienceBar->image().fillAmount, 0.5, 0.02);
        EXPECT_NEAR(secondsUntil(guest.isTimeOut), patience / 2.0, 0.1);
    }
}

TEST_F(Customers, OneWhoGivesUpPaysForWhatItGotButGivesNoThumbsUp) {
    LevelRecord record = recordFor(Counter::Diner, {{"D1", "A1"}});
    // Coins are not wanted but a thumbs-up is, so the juice that was paid for cannot meet the
    // target by itself.
    record.targetCoins = 0;
    record.targetThumbsUp = 1;
    openWithPatience(record, 20);
    awaitOrder();
    tapJuice();
    ASSERT_TRUE(awaitScreen("OfferDialog"));
    EXPECT_EQ(coins(), juicePrice());
    EXPECT_EQ(kitchen->thumbsUp, 0);
}

TEST_F(Customers, OneServedAfterItsPatienceRanOutPaysOnce) {
    // Early in its last moments, and so late that the glass is still in the air when they end.
    for (double late : {0.5, 3.3}) {
        openWithPatience(juiceBar(1), 15);
        secondsUntil(awaitOrder().isTimeOut);
        game.advance(late);
        tapJuice();
        // Leaves time for a second payment to arrive, which the exact comparison would reveal.
        game.advance(15);
        EXPECT_EQ(kitchen->currentCoins, juicePrice()) << late;
    }
}

TEST_F(Customers, ACharacterComesBackWithNothingOfItsLastVisit) {
    openWithPatience(recordFor(Counter::Diner, {{"D1"}, {"A1", "A1", "A1"}}), 9);
    // With a single character left, the same one has to bring both orders.
    kitchen->customerManager->customer.resize(1);
    const Customer& guest = awaitOrder();
    secondsUntil(guest.isTimeOut);
    game.advance(3.3);
    tapJuice();
    ASSERT_TRUE(game.advanceUntil([&] { return guest.orderID.size() == 3; }));
    // The second order has three dishes and so gets the whole 9 seconds. Anger left over from the
    // first visit would make this wait end at once.
    EXPECT_NEAR(secondsUntil(guest.isAngery), 5, 0.1);
    ASSERT_TRUE(awaitScreen("LevelComplete"));
    EXPECT_EQ(kitchen->currentCoins, juicePrice());
}

TEST_F(Customers, TheirLooksFollowTheVisit) {
    for (bool served : {true, false}) {
        openWithPatience(juiceBar(1), 30);
        const Customer& guest = awaitOrder();
        std::vector<std::string_view> looks;
        if (served) tapJuice();
        game.advanceUntil([&] {
            // Notes a look only when it differs from the last, so the list shows the order of the
            // looks and not their length. The visit ends when the guest is past the right edge of
            // the canvas.
            if (looks.empty() || looks.back() != animationOf(guest)) looks.push_back(animationOf(guest));
            return guest.node().position.x > canvasRect.max.x;
        });
        using Looks = decltype(looks);
        EXPECT_EQ(looks, served ? Looks({"normal", "happy", "walk"}) : Looks({"normal", "impatient", "angry", "walk"}));
    }
}

TEST_F(Customers, ADrinkIsCountedAsADishAndAsADrink) {
    open(recordFor(Counter::Diner, {{"D1", "F1"}}));
    ASSERT_TRUE(AutoPlayer(game).playLevel());
    // The one guest has two dishes, one of them a drink, so the dish counters reach 2 and the
    // drink counters 1.
    const std::pair<Key, int> counts[] = {{"DishServingCounter", 2},     {"dishServingCounterForAchive", 2},
                                          {"DRinkServingCounter", 1},    {"drinkServingCounterForAchive", 1},
                                          {"CustomerServingCounter", 1}, {"TotalCustomersServed", 1}};
    for (const auto& [key, count] : counts) EXPECT_EQ(store().getInt(key), count) << key;
}

TEST_F(Customers, AGlassInTheAirCannotBeServedAgain) {
    open(juiceBar(1, 2));
    const Glass& glass = *scenes().find<Glass>();
    const Customer& guest = awaitOrder();
    tapJuice();
    // The guest wants juice twice, so a second serving would find a place. Only the first entry
    // may be marked as served.
    for (int taps = 0; taps < 12; ++taps) game.tap(glass.node());
    EXPECT_EQ(guest.orderID, (Order{Customer::servedEntry, "D1"}));
}

TEST_F(Customers, ACupcakeGivesTheMostImpatientTheLevelsWholeTime) {
    openWithPatience(recordFor(Counter::Diner, {{"A1", "A1", "A1"}, {"A1"}}), 60);
    const Customer& impatient = awaitOrder(2);
    secondsUntil(impatient.isAngery);
    game.tap(kitchen->cupCakes->node());
    game.advance(0.6);
    EXPECT_FALSE(impatient.isAngery);
    // The wait is measured after the cupcake has taken effect, and it is the full 60 seconds,
    // where an order of one dish would have earned only 20.
    EXPECT_NEAR(secondsUntil(impatient.isTimeOut), 60, 0.2);
}

TEST_F(Customers, AnOrderThatFindsNoPlaceLeavesItsCharacterFreeAndIsOfferedAgain) {
    open(recordFor(Counter::Diner, {{"D1"}, {"A1"}, {"A1"}, {"F1"}, {"C1"}}));
    awaitOrder(3);
    // Sent by hand, this customer takes the fourth and last place, so the fourth order of the
    // record finds none when its turn comes.
    ASSERT_TRUE(kitchen->customerManager->sendCustomerWithOrder({"A1"}, GameManager::Coins));
    game.advance(10); // past the fourth order's turn
    EXPECT_EQ(std::ranges::count_if(kitchen->customerManager->customer, [](const auto& each) { return each->isSent; }),
              4);
    // Three of the five orders are out. The customer sent by hand is not counted, and the order
    // without a place still is.
    EXPECT_EQ(game.textOf("Remaining"), "2");

    // Serving the juice frees a place, and F1 must come next: it was put off, not skipped in
    // favour of C1.
    tapJuice();
    game.advance(8);
    EXPECT_EQ(atCounter().back()->orderID, Order{"F1"});
}

} // namespace

} // namespace saltmarrow
