/*
 * Listens to a diner level as a player would hear it. Each frame's sound is appended to one
 * recording, and each effect is noted with its volume and its place in that recording. The tests
 * then subtract the known effects, measure peaks, or flip the switches of the pause dialog and see
 * which half falls silent.
 */
#include "core/data/GameConstants.h"
#include "engine/audio/Mixer.h"
#include "playtest/KitchenSetup.h"
#include "playtest/player/AutoPlayer.h"
#include "support/Recording.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

constexpr double silence = -90;

/// Records a diner level, frame by frame, while the automatic player cooks.
class MixTest : public testing::Test {
protected:
    struct Cue {
        std::string clip;
        float volume;
        std::size_t sample;
    };

    MixTest() {
        skipIntroductions();
        audio().onEffect = [this](const std::string& clip, float volume) {
            // The recording grows only after a frame, so its present length is the index at which
            // an effect started during this frame will be heard.
            cues.push_back({clip, volume, output.samples.size()});
        };
        game.afterFrame = [this] { output.record(1 / game.options().framesPerSecond); };
    }

    void open() { openLevel(game, recordFor(Counter::Diner, {{"A1", "D1"}, {"F1"}, {"A2", "C1"}, {"D1"}})); }
    Recording listen(double seconds) {
        const double from = output.seconds();
        game.advance(seconds);
        return output.part(from, seconds);
    }
    void press(std::string_view button) {
        game.tap(button);
        game.advance(2);
    }

    Session game{withSound()};
    Recording output;
    std::vector<Cue> cues;
};

TEST_F(MixTest, EverySoundFallsOnItsEventAndNothingElseIsHeard) {
    store().setInt(GameConstants::musicStatus, 0);
    open();
    ASSERT_TRUE(AutoPlayer(game).playLevel());
    game.advance(8);

    std::set<std::string> kinds;
    // Taking each effect out at its own position and volume leaves almost nothing if the mix was
    // right. One that was late, missing or unannounced would stay behind as a loud remainder. The
    // music has to be off, since it is not subtracted.
    Recording remainder = output;
    for (const Cue& cue : cues) {
        kinds.insert(cue.clip.substr(0, cue.clip.find('-')));
        const Recording clip = Recording::ofClip(cue.clip);
        for (std::size_t i = 0; i < clip.samples.size() && cue.sample + i < remainder.samples.size(); ++i)
            remainder.samples[cue.sample + i] -= Mixer::headroom * cue.volume * clip.samples[i];
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"cusSayHello", "popUp", "itemTap", "grilling", "itemCook", "placePlate",
                                              "pouring", "itemRecieve", "custHappy", "coinsAdd", "levelComplete"}));
    // The mixer has only 128 steps of volume.
    EXPECT_LT(remainder.peak(), -45);
}

TEST_F(MixTest, ABusyLevelWithItsMusicDoesNotClip) {
    buyEverything();
    open();
    ASSERT_TRUE(AutoPlayer(game, {.tapSeconds = 0.2}).playLevel());
    game.advance(8);
    EXPECT_LT(output.peak(), -0.1);
}

TEST_F(MixTest, EachSwitchSilencesItsOwnHalf) {
    open();
    EXPECT_GT(listen(2).average(), -35) << "the music";
    press("Pause");
    press("PauseDialog/Music");
    press("PauseDialog/Continue");
    EXPECT_LT(listen(0.3).peak(), silence);
    game.tap("Patty");
    EXPECT_GT(listen(0.3).peak(), -20) << "the grill";

    press("Pause");
    press("PauseDialog/Sound");
    // Marked after the two seconds that press waits, so sounds already under way have time to end
    // before the silence is judged.
    const double bothOff = output.seconds();
    press("PauseDialog/Continue");
    AutoPlayer player(game);
    ASSERT_TRUE(player.playUntil([&] { return !player.dishesServed.empty(); }));
    press("Pause");
    EXPECT_LT(output.part(bothOff, output.seconds()).peak(), silence);

    press("PauseDialog/Music");
    EXPECT_GT(listen(1).average(), -35) << "the music again";
}

} // namespace
} // namespace saltmarrow
