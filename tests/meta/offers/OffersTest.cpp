/*
 * Checks the two offers that run for a day, the starter pack and the promotion, and the offer file
 * in the data folder. The tests start the offers through saved flags, move the wall clock across
 * restarts and read the remaining time from the map's buttons. Damaged saves and files are written
 * between visits, so the next start has to cope with them.
 */
#include "meta/WalletFixture.h"
#include "meta/offers/OfferManager.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Offers : WalletFixture {
    static void startBoth() {
        store().setInt("ButtoonStarterPack", 1);
        store().setInt("IsRemoteInAppStarted", 1);
    }

    // The daily rewards are skipped after the restart and before the map opens, so their popups do
    // not cover the offers.
    void comeBackQuietly(double seconds) {
        game.restart(seconds);
        skipDailyRewards();
        returnToMap();
        game.advance(6);
    }

    std::string promotionTime() {
        return game.textOf("PromotionButton/Hours") + " " + game.textOf("PromotionButton/Minutes");
    }
};

TEST_F(Offers, LastADayAcrossRestarts) {
    arrive(startBoth);
    EXPECT_EQ(game.textOf("StarterPack/Caption"), "23:59");
    comeBackQuietly(12.5 * hour);
    // From 24 hours, 12.5 are gone and a few seconds more, so 11:29 is left and not 11:30.
    EXPECT_EQ(game.textOf("StarterPack/Caption"), "11:29");
    EXPECT_EQ(promotionTime(), "11 29");

    tap({"StarterPack"});
    // Together with the 12.5 hours before, this completes the day while the dialog is open. The
    // extra second lets the countdown notice it.
    game.skipWallClock(11.5 * hour);
    game.advance(1.1);
    EXPECT_TRUE(game.showsText("Time Over"));
    EXPECT_FALSE(game.shows("TimedOffer/Buy"));

    comeBackQuietly(1);
    EXPECT_FALSE(game.shows("StarterPack") || game.shows("PromotionButton"));
    // The saved times must go as well, not just the buttons.
    EXPECT_FALSE(store().hasKey("OfferPanelStarterPack") || store().hasKey("timesavedRemoteInApp"));
}

TEST_F(Offers, ADamagedTimerOrDateIsLoggedAndBeginsAgain) {
    arrive(startBoth);
    // The three kinds of damage are JSON that breaks off, a number in place of the time, and a
    // date with month 13 and day 45.
    for (const char* damage : {"{", R"({"_DateTimeLimit": 5})", "13/45/2026 99:00:00"}) {
        store().setString("OfferPanelStarterPack", damage);
        store().setString("timesavedRemoteInApp", damage);
        game.log.clear();
        comeBackQuietly(5 * hour);
        EXPECT_EQ(game.textOf("StarterPack/Caption"), "23:59");
        EXPECT_EQ(promotionTime(), "23 59");
        // Two timers were damaged, so two messages are expected, one for each.
        EXPECT_THAT(game.log, Contains(HasSubstr("damaged")).Times(2));
    }
}

TEST_F(Offers, TheOfferFileIsCopiedOnceAndADamagedOneReadsAsNone) {
    const auto record = [] { return scenes().find<OfferManager>()->item_data; };
    const std::filesystem::path file = application().dataFolder / "Offer.json";
    arrive();
    game.advance(5);
    EXPECT_EQ(readFile(file), textAsset("data/Offer.json"));

    // This differs from the bundled file, so reading 7 back shows that the copy is not made again
    // at the next start.
    ASSERT_TRUE(writeFile(file, R"({"OfferId": 7})"));
    comeBackQuietly(1);
    EXPECT_EQ(record().OfferId, 7);

    // The number is valid but the items are not, and the whole record is dropped: the 7 must not
    // survive.
    ASSERT_TRUE(writeFile(file, R"({"OfferId": 7, "Items": "many"})"));
    comeBackQuietly(1);
    EXPECT_EQ(record().OfferId, 0);
    EXPECT_THAT(game.log, Contains(HasSubstr("Offer.json")));

    // Once copied, the file is not restored after it is deleted. It reads as an empty record and
    // its full path is logged.
    std::filesystem::remove(file);
    game.log.clear();
    comeBackQuietly(1);
    EXPECT_EQ(record().OfferId, 0);
    EXPECT_THAT(game.log, Contains("Cannot find file! " + file.string()));
}

} // namespace
} // namespace saltmarrow
