/*
 * Checks what the player sees and pays during a level: the countdown, the pause and leave dialogs,
 * the target display and the combo. A test adjusts the fixture's record before open(), because the
 * level is built from it, and then taps nodes by name and reads their texts. The combo tests skip
 * real serving and call adComboCoins directly.
 */
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/UiMAnager.h"
#include "serving/holders/Glass.h"
#include "support/DisplayFixture.h"

namespace saltmarrow {
namespace {

using Display = DisplayFixture;

TEST_F(Display, PauseStopsTheClockAndContinueBeginsAFreshSecond) {
    open();
    EXPECT_EQ(game.textOf("Remaining"), "60");
    game.advance(1.1);
    EXPECT_EQ(game.textOf("Remaining"), "59");

    // The dialog stays open for 30 seconds, yet the countdown may lose at most a second or so.
    tap("Pause", 30);
    game.back();
    game.advance(1);
    EXPECT_FALSE(game.shows("EnergyDialog"));
    game.tap("Close");
    game.advance(0.5);
    const int resumed = std::stoi(game.textOf("Remaining"));
    EXPECT_GE(resumed, 58);
    // No tick comes after 0.8 seconds, but one has come after a full second. The part of a second
    // used up before the pause is thus not carried over.
    game.advance(0.8);
    EXPECT_EQ(std::stoi(game.textOf("Remaining")), resumed);
    game.advance(0.2);
    EXPECT_EQ(std::stoi(game.textOf("Remaining")), resumed - 1);
}

TEST_F(Display, APauseClosedWhileItIsStillOpeningLeavesTheGameRunning) {
    open();
    // Continue is tapped after 0.45 seconds, while the dialog is still moving in. A late end of
    // the opening must not stop the clock again.
    tap("Pause", 0.45);
    tap("Continue", 5);
    EXPECT_FALSE(game.shows("PauseDialog"));
    EXPECT_EQ(game.textOf("Remaining"), "56");
}

TEST_F(Display, TheSwitchesAreStoredAndShown) {
    // Starting with the sound off shows that the dialog reads the stored switch and does not
    // assume it is on.
    store().setInt(GameConstants::soundStatus, 0);
    open();
    tap("Pause");
    EXPECT_TRUE(game.showsText("Sound Off") && game.showsText("Music On"));
    tap("Sound");
    tap("Music");
    EXPECT_TRUE(game.showsText("Sound On") && game.showsText("Music Off"));
    EXPECT_EQ(store().getInt(GameConstants::soundStatus), 1);
    EXPECT_FALSE(audio().isMusicPlaying());
    tap("Music");
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(Display, LeavingCostsOneEnergyAndTheBoosts) {
    store().setInt(GameConstants::doubleCoins, 1);
    open();
    game.back();
    game.advance(1);
    tap("EnergyDialog/Continue");
    EXPECT_EQ(energy(), 5);

    tap("Pause");
    tap("Exit");
    // The place is remembered because the button may be gone by the second tap. Two quick taps
    // must cost one energy, from 5 to 4, not two.
    const Vec2 yes = Session::middleOf(*game.find("Yes"));
    game.tap(yes);
    game.tap(yes);
    ASSERT_TRUE(game.advanceUntilScene("Main Menu"));
    EXPECT_EQ(energy(), 4);
    EXPECT_EQ(store().getInt(GameConstants::doubleCoins), 0);
    // The pause had stopped the clock, and the menu would stand still if that were left so.
    EXPECT_EQ(gameClock().timeScale, 1);
}

TEST_F(Display, ABonusLevelCountsNothingDownAndIsLeftForFree) {
    store().setInt(GameConstants::bunusLevelCheck, 1);
    record.targetTime = 0;
    open();
    // Leaving is compared with this value, taken after the level was entered, so a cost of entry
    // does not matter.
    const int afterEntry = energy();
    game.advance(4);
    earn(30);
    EXPECT_EQ(game.textOf("Remaining"), "--");
    EXPECT_EQ(game.textOf("BonusReached"), "30");
    EXPECT_FALSE(game.shows("Wanted"));

    tap("Pause");
    // A bonus level is left straight away; no Yes is needed.
    game.tap("Exit");
    ASSERT_TRUE(game.advanceUntilScene("Main Menu"));
    EXPECT_EQ(energy(), afterEntry);
}

TEST_F(Display, ALevelLostWhileThePauseOpensIsChargedOnce) {
    record.sideTarget = ItemsEconomy::burnStatusNumber;
    open();
    kitchen->setSideTargetStatus(record.sideTarget);
    // Timed so that the level is lost during the opening of the pause dialog. The dialog has to
    // give way, leaving Retry within reach, and only one energy may go.
    game.advance(3.7);
    tap("Pause", 3);
    game.back();
    game.advance(1);
    EXPECT_FALSE(game.shows("PauseDialog") || game.shows("EnergyDialog"));
    EXPECT_TRUE(game.canTap("Retry"));
    EXPECT_EQ(energy(), 4);
}

TEST_F(Display, ServingMovesTheCountersAndStartsACombo) {
    // Without a time limit the Remaining field counts customers and not seconds, here 8.
    record.targetTime = 0;
    record.targetCoins = 0;
    record.targetDishes = 4;
    open();
    EXPECT_EQ(game.textOf("Remaining"), "8");
    Glass& glass = *scenes().find<Glass>();
    game.advance(6);
    // Tapping an empty glass would serve nothing.
    ASSERT_TRUE(game.advanceUntil([&] { return glass.isFilled; }));
    game.tap(glass.node());
    ASSERT_TRUE(game.advanceUntil([&] { return game.textOf("Reached") == "1"; }));
    EXPECT_TRUE(game.shows("ComboStar"));
    game.advance(0.3);
    EXPECT_LT(std::stoi(game.textOf("Remaining")), 8);
    EXPECT_EQ(game.textOf("Wanted"), "/4");
    // One dish of the four wanted fills a quarter of the bar.
    EXPECT_FLOAT_EQ(game.find("Target/Fill")->image().fillAmount, 0.25F);
    EXPECT_EQ(game.textOf("Coins/Amount"), std::to_string(coins()));
}

TEST_F(Display, AComboGrowsWhileItsWindowIsOpenAndPaysBesideTheTarget) {
    constexpr int price = 10;
    record.targetTime = 0;
    open();
    game.advance(6);
    Node& customer = kitchen->customerManager->customerOnTableList.at(0)->node();
    const auto serve = [&] {
        const int before = coins();
        kitchen->uiManager->adComboCoins(price, customer);
        return coins() - before;
    };

    // Indexed by dish: the first two show no floater, and from the fifth on it stays ComboPoint3.
    const char* floaters[] = {nullptr, nullptr, "ComboPoint1", "ComboPoint2", "ComboPoint3", "ComboPoint3"};
    for (int dish = 0; dish < 6; ++dish) {
        // The combo pays at most the price times the dishes before, and no more than four times: 0
        // for the first dish, up to 30 for the fourth and up to 40 from the fifth on.
        EXPECT_LE(serve(), price * std::min(dish, 4));
        EXPECT_EQ(game.showsText("Combo x"), floaters[dish] != nullptr);
        EXPECT_TRUE(!floaters[dish] || game.shows(floaters[dish]));
        // Each wait is longer than the window of the dish before.
        game.advance(4.5 + 2 * std::min(dish, 4));
    }
    for (int dish = 0; dish < 10; ++dish) serve();
    EXPECT_GT(coins(), 0);
    // Combo coins are held apart from currentCoins. The total contains them, but the count towards
    // the target stays 0.
    EXPECT_EQ(kitchen->getComboCoins(), coins());
    EXPECT_EQ(kitchen->currentCoins, 0);

    // Once the longest window has run out the star goes, and the next dish begins a new combo,
    // which pays nothing.
    game.advance(13.1);
    EXPECT_FALSE(game.shows("ComboStar"));
    EXPECT_EQ(serve(), 0);
}

TEST_F(Display, APauseTakesDownTheComboFloatersButTheyComeAgain) {
    record.targetTime = 0;
    open();
    game.advance(6);
    Node& customer = kitchen->customerManager->customerOnTableList.at(0)->node();
    const auto comboOfFive = [&] {
        // Five dishes at one moment bring up the three floaters together, with the third, fourth
        // and fifth dish.
        for (int dish = 0; dish < 5; ++dish) kitchen->uiManager->adComboCoins(10, customer);
    };
    const char* const floaters[] = {"ComboPoint1", "ComboPoint2", "ComboPoint3"};
    // Taken before the first combo, as the floaters move while they are shown.
    const Vec2 rest = customer.find(floaters[0])->position;

    comboOfFive();
    game.advance(0.2);
    for (const char* floater : floaters) EXPECT_TRUE(game.shows(floater)) << floater;
    tap("Pause");
    for (const char* floater : floaters) EXPECT_FALSE(game.shows(floater)) << floater;
    tap("Continue", 20);

    comboOfFive();
    for (const char* floater : floaters) EXPECT_TRUE(game.shows(floater)) << floater;
    game.advance(2);
    // Looked up again by name: the floater must still hang on the customer, hidden and back at its
    // starting place, or the next combo would show it in the wrong spot.
    const Node* first = customer.find(floaters[0]);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isShown());
    EXPECT_EQ(first->position, rest);
}

} // namespace
} // namespace saltmarrow
