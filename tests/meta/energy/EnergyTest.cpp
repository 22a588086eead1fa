/*
 * Checks how energy refills with time, how it is bought with gems or filled by a video, and when
 * notices fall due. Refilling happens all at once, after ten minutes for each unit missing from
 * five, so the expected countdowns can be worked out from the starting amount. Time moves in three
 * ways: `advance` plays it, `restart` lets it pass while the game is closed, and `skipWallClock`
 * moves the clock under a running game.
 */
#include "../../core/map/MapFixture.h"

#include "meta/energy/EnergyHandler.h"
#include "meta/energy/EnergyReminderRewardedManager.h"
#include "meta/energy/Notifications.h"

namespace saltmarrow {
namespace {

constexpr int minute = 60;

class Energy : public MapFixture {
protected:
    /// Opens the map and reads the countdown in its first frame.
    std::string countdownOnOpening() {
        game.open(menuSceneName);
        game.frame();
        return scenes().root().find("BuyEnergy/Countdown")->label().text;
    }
    void SetUp() override { skipFirstLaunch(); }
};

TEST_F(Energy, RefillsAllAtOnceAfterTenMinutesForEachMissingUnit) {
    startWithEnergy(3);
    // Two units are missing, which makes twenty minutes. Seconds have no leading zero, hence 20:0.
    EXPECT_EQ(countdownOnOpening(), " : 20:0");
    // Stops two seconds short, when not even the first unit may have arrived; the next step
    // crosses the end and brings both.
    game.advance(20 * minute - 2);
    EXPECT_EQ(game.textOf("Wallet/Energy"), "3");
    game.advance(4);
    EXPECT_EQ(game.textOf("Wallet/Energy"), "5");

    energy.subtract(1);
    EXPECT_EQ(countdownOnOpening(), " : 10:0") << "nothing is left of the last countdown";
}

TEST_F(Energy, CountsOnAcrossRestartsAndLosses) {
    startWithEnergy(3);
    countdownOnOpening();
    // Of 20:00 this leaves about 12:30, and the five minutes away bring it down to 7:30.
    game.advance(7 * minute + 30.5);
    game.restart(5 * minute);
    EXPECT_EQ(countdownOnOpening(), " : 7:30");

    game.restart(-600 * minute);
    EXPECT_EQ(countdownOnOpening(), " : 7:29") << "a clock set back costs nothing";

    // Cancels the jump back, so the clock stands where it was before.
    game.restart(600 * minute);
    energy.subtract(1);
    EXPECT_EQ(countdownOnOpening(), " : 18:0") << "30 minutes, less the 12 already waited";

    game.restart(18 * minute);
    returnToMap();
    EXPECT_EQ(energy.get(), 5);
}

TEST_F(Energy, SavesItsCountdownForAGameThatIsKilled) {
    startWithEnergy(0);
    countdownOnOpening();
    // Taken in the first frame. Putting these two values back after the restart imitates a game
    // that never got to save on its way out.
    const Store::Values atTheKill = store().all();
    game.restart(10 * minute);
    for (const char* key : {GameConstants::energyTimeToStore, GameConstants::energyTimeInMiliSecondsToStore}) {
        ASSERT_TRUE(atTheKill.contains(key));
        // A value may be stored as a number or as text, so it goes back as whichever it was.
        if (const int* number = std::get_if<int>(&atTheKill.find(key)->second)) store().setInt(key, *number);
        if (const auto* text = std::get_if<std::string>(&atTheKill.find(key)->second)) store().setString(key, *text);
    }
    // Five missing units make 50 minutes, of which ten passed while the game was closed.
    EXPECT_EQ(countdownOnOpening(), " : 40:0");
}

TEST_F(Energy, BarsLevelsWhenItRunsOutAndSendsOneNotice) {
    startWithEnergy(0);
    openMapAfter(game, 1);
    EXPECT_TRUE(game.textOf("Wallet/Energy/Countdown").starts_with("49:"));
    for (const bool noticeExpected : {true, false}) {
        tap({"Level 2"});
        EXPECT_TRUE(game.showsText("You don't have enough energy"));
        tap({"Information/OK"});
        EXPECT_EQ(game.advanceUntil([&] { return game.shows("Toast"); }, 5), noticeExpected);
        // Lets the first notice pass, so that the second round cannot mistake it for its own.
        game.advance(5);
    }
}

TEST_F(Energy, IsBoughtOnceAndOnlyWithEnoughGems) {
    startWithEnergy(3);
    // Adds the difference to reach exactly 9 gems, one short of the price.
    gems.add(9 - gems.get());
    openMapAfter(game, 0);
    tap({"Wallet/Energy"});
    EXPECT_EQ(game.textOf("BuyEnergy/Buy"), "Buy");
    tap({"BuyEnergy/Buy"});
    EXPECT_EQ(energy.get(), 3);

    // 10 is the exact price. With 25 a second purchase would be affordable, so a double tap that
    // paid twice would leave 5 gems instead of 15.
    for (const int held : {10, 25}) {
        gems.add(held - gems.get());
        energy.subtract(energy.get() - 3);
        returnToMap();
        tap({"Wallet/Energy"});
        EXPECT_EQ(game.textOf("BuyEnergy/Buy"), "10");
        doubleTap("BuyEnergy/Buy");
        EXPECT_EQ(game.textOf("Wallet/Gems"), std::to_string(held - 10));
        EXPECT_EQ(game.textOf("Wallet/Energy"), "5");
    }
}

TEST_F(Energy, IsFilledByAVideoEveryHalfHourAtMost) {
    startWithEnergy(0);
    openMapAfter(game, 0);
    tap({"Wallet/Energy"});
    scenes().find<EnergyReminderRewardedManager>()->RewardedVideoComplete();
    EXPECT_EQ(game.textOf("Wallet/Energy"), "5");
    EXPECT_FALSE(game.shows("BuyEnergy/Buy"));

    game.restart(29 * minute);
    // Leaves something to refill, so only the waiting time can keep the video away: 29 minutes is
    // too soon, 30 is enough.
    energy.subtract(1);
    returnToMap();
    tap({"Wallet/Energy"});
    EXPECT_FALSE(game.shows("BuyEnergy/Watch"));
    game.advance(minute);
    EXPECT_TRUE(game.canTap("BuyEnergy/Watch"));
}

TEST_F(Energy, ItsCrossSwellsADialogAndHidesItWithItsDimLayer) {
    openMapAfter(game, 0);
    tap({"Wallet/Energy"});
    Node& dialog = *game.find("BuyEnergy");
    game.sounds.clear();
    game.tap("BuyEnergy/Close");
    ASSERT_EQ(game.sounds.size(), 2U);
    EXPECT_TRUE(game.sounds[0].starts_with("buttons") && game.sounds[1].starts_with("popUp"));
    float peak = 0;
    // Watches for half a second at most and reads the scale before each step, so the peak of the
    // swelling is caught before the dialog hides.
    for (int frame = 0; frame < 30 && dialog.isActive(); ++frame) {
        peak = std::max(peak, dialog.scale.x);
        game.advance(1.0 / 60);
    }
    EXPECT_NEAR(peak, 1.2F, 0.01F);
    // The scale must be back at 1, or the dialog would open swollen the next time.
    EXPECT_EQ(dialog.scale.x, 1);
    EXPECT_FALSE(dialog.isActive() || dialog.parent()->isActive());
}

TEST_F(Energy, NoticesFallDueOnTimeAndTheDailyOneRepeats) {
    const auto toastAfter = [&](double hours) {
        // Gives an earlier toast time to go, so that the one read below belongs to this jump.
        game.advance(5);
        game.skipWallClock(hours * 60 * minute);
        game.advance(1.5);
        return game.shows("Toast") ? game.textOf("Toast") : "";
    };
    // Broken off in the middle, to show that unreadable notices do not keep the map from opening.
    ASSERT_TRUE(writeFile(application().dataFolder / "notices.json", "[{\"title\": 3"));
    openMapAfter(game, 0);
    EXPECT_EQ(toastAfter(12), "");
    NotificationExample::ScheduleNotificationForDailyBonus();
    EXPECT_EQ(toastAfter(12), "Your customers are hungry, chef!");
    EXPECT_EQ(toastAfter(12), "Your Daily Reward is Ready. ");
    EXPECT_EQ(toastAfter(120), "Your customers are hungry, chef!");
    EXPECT_EQ(toastAfter(0), "") << "the days missed are not made up for";
}

} // namespace
} // namespace saltmarrow
