/*
 * Plays a kitchen level to its end, then checks both the results on screen and what reached the
 * save. A test that needs other targets changes `record` before the level is opened; playFor then
 * opens, earns, ends the level and waits for the results to appear. Most of the checks guard
 * against paying or charging twice, which is why ends are reported again after the outcome is
 * settled.
 */
#include "core/screens/GameComplete.h"
#include "playtest/AdSetup.h"
#include "support/DisplayFixture.h"

namespace saltmarrow {
namespace {

struct Results : DisplayFixture {
    void playFor(int earned) {
        open();
        earn(earned);
        kitchen->timeEndOfLevel();
        game.advance(5.1);
    }
    // Reports a win, a loss and a plain end in a row on a level that has already ended. Totals
    // checked afterwards show that the late reports changed nothing.
    void reportEveryEnd() {
        kitchen->gameComplete->levelCompleted();
        kitchen->gameComplete->levelFailed(GameManager::TargetMissed);
        kitchen->gameComplete->levelOver();
        game.advance(5);
    }
};

TEST_F(Results, AWinCelebratesCountsUpAndGrantsOnce) {
    record.targetKeys = 1;
    playFor(120);
    EXPECT_TRUE(game.shows("Appreciation"));
    EXPECT_FALSE(game.shows("LevelComplete"));
    game.advance(4);
    // The count-up is still running here, below 40 of the 120 earned, and Next is held back until
    // it is done.
    EXPECT_LT(std::stoi(game.textOf("CoinsReward")), 40);
    EXPECT_FALSE(game.shows("Next"));

    reportEveryEnd();
    EXPECT_EQ(game.textOf("LevelName"), "9 - 2");
    EXPECT_EQ(game.textOf("CoinsReward"), "120");
    EXPECT_EQ(game.textOf("GemsReward"), "2");
    EXPECT_EQ(game.textOf("KeyReward"), "1");
    EXPECT_EQ(game.textOf("ComboReward"), "+0");
    EXPECT_FALSE(game.shows("LevelFailed") || game.shows("LevelOver"));
    tap("CoinHeap");
    EXPECT_FALSE(game.shows("Heap"));

    game.tap("Next");
    ASSERT_TRUE(game.advanceUntilScene("Main Menu"));
    // The 120 coins are paid once, the gems go from 10 to 12 with the reward of 2, and a win
    // leaves the energy at 5.
    EXPECT_EQ(std::tuple(coins(), gems(), energy()), std::tuple(120, 12, 5));
    EXPECT_EQ(store().getInt("LevelNumber10"), 1);
    EXPECT_EQ(store().getInt("LevelNumberSubLevelsOfResturent9"), 2);
    EXPECT_EQ(store().getInt("GotKeyOfLevel9"), 1);
    EXPECT_EQ(store().getInt("ShouldLevelScreenActive"), 1);
}

TEST_F(Results, TheVideoPaysTheCoinsOnceMoreAndOnlyForItsOwnTag) {
    playFor(120);
    game.advance(8);
    GameComplete& results = *kitchen->gameComplete;
    // Neither an ad closed early nor a video watched for the skip-level request may pay here, so
    // the coins stay at 120.
    game.tap("Watch");
    closeAd(game);
    game.advance(1);
    results.calickOnSkipLevelWatchVedio();
    watchVideo(game);
    EXPECT_EQ(coins(), 120);

    // A video watched to its end for this button adds the 120 once more, making 240, and the offer
    // then disappears.
    game.tap("Watch");
    watchVideo(game);
    game.advance(3);
    EXPECT_EQ(coins(), 240);
    EXPECT_EQ(game.textOf("CoinsReward"), "240");
    EXPECT_EQ(game.textOf("LevelComplete/Next"), "CONTINUE");
    EXPECT_FALSE(game.shows("LevelComplete/Watch"));
}

TEST_F(Results, ALossShowsWhatWasMissingChargesOnceAndOffersTheSameLevel) {
    record.targetCoins = 900;
    playFor(600);
    game.advance(2);
    tap("No");
    reportEveryEnd();
    EXPECT_EQ(game.textOf("LevelFailed/Title"), "Level 9 - 2");
    EXPECT_EQ(game.textOf("Score/Reached") + game.textOf("Score/Wanted"), "600/900");
    EXPECT_EQ(game.textOf("Watch"), "400 Coins");

    game.tap("Retry");
    ASSERT_TRUE(game.advanceUntilScene("Main Menu"));
    // A loss keeps the 600 coins earned and takes one energy, 5 to 4, however many ends were
    // reported.
    EXPECT_EQ(std::tuple(coins(), gems(), energy()), std::tuple(600, 10, 4));
    EXPECT_EQ(store().getInt("LevelNumber10"), 0);
    EXPECT_EQ(store().getInt("shouldTargetScreenOn"), 1);
    // The sub level is saved counting from 0, so the title's "9 - 2" is stored as 9 and 1.
    EXPECT_EQ(std::pair(store().getInt("LevelNumber"), store().getInt("SubLevelsOfResturent")), std::pair(9, 1));
}

TEST_F(Results, ABuffetNamesItsMistakeKeepsTheScoreAndTakesNoEnergy) {
    const std::pair<GameManager::FailReason, const char*> mistakes[] = {
        {GameManager::ItemBurnt, "burnt"}, {GameManager::ItemBinned, "bin"}, {GameManager::CustomerAngry, "angry"}};
    for (const auto& [reason, word] : mistakes) {
        kitchen = openLevel(game, 122);
        // Adding the reason gives each round a score of its own, so a value left by the round
        // before cannot pass for this one.
        store().setInt(GameConstants::servedCustomersForEndless, 7 + reason);
        kitchen->failBuffet(reason);
        game.advance(2);
        EXPECT_NE(game.textOf("Reason").find(word), std::string::npos);
        EXPECT_EQ(store().getInt(GameConstants::customerServedTable2), 7 + reason);
    }
    EXPECT_EQ(energy(), 5);
}

TEST_F(Results, ABonusLevelPaysFiveGemsForEachWholeThousand) {
    store().setInt(GameConstants::bunusLevelCheck, 1);
    record.targetTime = 0;
    // Part of a thousand pays nothing: 999 gives 0, and 2999 holds two whole thousands, which give
    // 2 * 5 = 10 gems.
    for (const auto& [earned, prize] : {std::pair{999, 0}, {2999, 10}}) {
        open();
        // Gems carry over from round to round, so the prize is measured against the balance just
        // before it.
        const int before = gems();
        earn(earned);
        kitchen->bunusLevelOver();
        reportEveryEnd();
        EXPECT_EQ(gems(), before + prize);
        EXPECT_EQ(game.textOf("Prize"), std::to_string(prize));
        EXPECT_EQ(store().getInt("LevelNumber10"), 0);
    }
}

} // namespace
} // namespace saltmarrow
