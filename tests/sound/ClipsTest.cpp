/*
 * Holds the audio files to common rules of naming, loudness and clean edges. The effects and tunes
 * that the player names become a set of clip names, which must equal the files in the audio
 * folder. Effects are then measured one clip at a time, while each tune is played through the
 * mixer past its own end, so that the point where it loops can be examined closely.
 */
#include "core/screens/SoundManager.h"
#include "engine/audio/Mixer.h"
#include "support/Recording.h"

#include <gmock/gmock.h>

#include <set>

namespace saltmarrow {
namespace {

using S = SoundManager;

// Kept by hand: an effect missing here leaves its file unnamed, and the comparison with the folder
// then fails.
constexpr SoundEffect effects[]{S::coinsCountSound,    S::coinsThroughSound,   S::errorBuzzPlaySound,
                                S::boxOpeningSound,    S::wafleMachineSound,   S::microWaveMachineSound,
                                S::orderGoingSound,    S::orderServeSound,     S::cakeOrPiePlaceSound,
                                S::comboActiveSound,   S::powerUpActiveSound,  S::levelButtonAppearSound,
                                S::upgradeItemSound,   S::placePlateSound,     S::itemRecieveSound,
                                S::itemBurntSound,     S::itemPickSound,       S::itemTapSound,
                                S::wrongPickSound,     S::pouringSound,        S::TeapouringSound,
                                S::ovenDoorOpenSound,  S::ovenDoorCloseSound,  S::ovenSound,
                                S::saucePouringSound,  S::itemThrowSound,      S::golGappyMakingSound,
                                S::typingSound,        S::dosaMakingSound,     S::iceCreamSound,
                                S::grillingSound,      S::fishgrillingSound,   S::grinderSound,
                                S::choppingSound,      S::fryingSound,         S::fryingCompleteSound,
                                S::boilingSound,       S::boilingLobsterSound, S::spiningSound,
                                S::spinStopedSound,    S::levelCompleteSound,  S::levelFailSound,
                                S::popUpSound,         S::popDownSound,        S::buttonSound,
                                S::coinsSubtractSound, S::clockSound,          S::customerEnterSound,
                                S::customerLeaveSound, S::sparckleSound,       S::maleWaitingSound,
                                S::femaleHappySound,   S::femaleAngrySound,    S::itemCookSound,
                                S::itemUnlockSound,    S::trashSound,          S::itemPlacedSound,
                                S::coinsAdd,           S::comboSound,          S::custHappy,
                                S::custAngry,          S::cusSayHello};

const std::vector<std::string> tunes{S::mainMenuMusic,    S::levelSelectionMusic, S::gamePlayMusic[0],
                                     S::gamePlayMusic[1], S::gamePlayMusic[2],    S::gamePlayMusic[3]};

// In decibels below full scale.
constexpr double highestPeak = -3, loudestEffect = -16, softestEffect = -24.5;

std::set<std::string> effectClips() {
    std::set<std::string> clips;
    for (const SoundEffect& effect : effects) {
        // An effect without variants plays a file of its own name; one with three, say, uses
        // clip-0, clip-1 and clip-2. Effects that share a clip merge in the set.
        if (effect.variants == 0) clips.insert(effect.clip);
        for (int i = 0; i < effect.variants; ++i) clips.insert(fmt::format("{}-{}", effect.clip, i));
    }
    return clips;
}

/// The sharpest bend in the wave, in either channel: a click is a bend far sharper than any near it.
float sharpestBend(const Recording& sound) {
    const std::vector<float>& wave = sound.samples;
    float sharpest = 0;
    // The channels alternate, so samples two apart belong to the same one, and the sum is their
    // second difference. A steady rise of 0.1, 0.2, 0.3 gives 0; a lone spike of 0, 1, 0 gives 2.
    // Starting at 4 keeps the index in range, and fewer than five samples give 0.
    for (std::size_t i = 4; i < wave.size(); ++i)
        sharpest = std::max(sharpest, std::abs(wave[i] - 2 * wave[i - 2] + wave[i - 4]));
    return sharpest;
}

TEST(Clips, TheFilesAreThoseThatThePlayerNamesAndNoTwoAreAlike) {
    std::set<std::string> named = effectClips(), found, contents;
    named.insert(tunes.begin(), tunes.end());
    for (const auto& file : std::filesystem::directory_iterator(assetFolder() / "audio")) {
        found.insert(file.path().stem().string());
        EXPECT_TRUE(contents.insert(readFile(file).value_or("")).second) << file.path();
    }
    EXPECT_THAT(found, testing::ContainerEq(named));
}

TEST(Clips, EffectsAreOfLikeLoudnessAndBeginAndEndCleanly) {
    const Session game(withSound());
    for (const std::string& clip : effectClips()) {
        SCOPED_TRACE(clip);
        const Recording sound = Recording::ofClip(clip);
        ASSERT_GT(sound.seconds(), 0.05);
        EXPECT_LT(sound.seconds(), 4);
        EXPECT_LT(sound.peak(), highestPeak);
        EXPECT_THAT(sound.loudness(), testing::AllOf(testing::Gt(softestEffect), testing::Lt(loudestEffect)));
        EXPECT_GT(sound.part(0, 0.03).peak(), -45) << "it comes late";
        EXPECT_LT(std::abs(sound.samples.front()), 0.02F) << "it begins with a click";
        EXPECT_LT(sound.part(sound.seconds() - 0.005, 1).peak(), -50) << "it is cut off";
    }
}

class TuneTest : public testing::TestWithParam<std::string> {};

TEST_P(TuneTest, SitsUnderTheEffectsAndLoopsWithoutGapOrClick) {
    const Session game(withSound());
    const double length = Recording::ofClip(GetParam()).seconds();
    ASSERT_GE(length, 45);
    SoundManager::changeTrack(GetParam());
    Recording played;
    // One second more than the tune lasts, so the recording holds the whole tune, the join and the
    // start of the next round.
    played.record(length + 1);
    for (float& sample : played.samples) sample /= Mixer::headroom; // to the scale of the effects' files

    EXPECT_LT(played.peak(), highestPeak);
    // Counted from the softest effect at -24.5, this puts the tune's average between -30.5 and
    // -27.5.
    EXPECT_THAT(played.average(), testing::AllOf(testing::Gt(softestEffect - 6), testing::Lt(softestEffect - 3)));
    EXPECT_TRUE(played.part(length, 1).samples == played.part(0, 1).samples)
        << "it starts again on the very next sample";
    // Walks across the join in slices of 10 ms, since a short gap would vanish in an average over
    // the whole half second.
    for (double from = length - 0.25; from < length + 0.25; from += 0.01)
        EXPECT_GT(played.part(from, 0.01).average(), -55) << "a gap at " << from - length;

    constexpr double join = 0.0002, around = 0.03;
    // The tune sets its own limit: a bend within 0.2 ms of the join must stay below 1.5 times the
    // sharpest in the 30 ms on either side, so 0.04 nearby allows just under 0.06. The join is
    // left out of those stretches, or a click would raise the limit it is held to.
    const float nearby = std::max(sharpestBend(played.part(length - join - around, around)),
                                  sharpestBend(played.part(length + join, around)));
    EXPECT_LT(sharpestBend(played.part(length - join, 2 * join)), 1.5F * nearby);
}

INSTANTIATE_TEST_SUITE_P(Each, TuneTest, testing::ValuesIn(tunes));

} // namespace
} // namespace saltmarrow
