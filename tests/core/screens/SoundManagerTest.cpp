/*
 * Checks that the sound and music switches in the store are read when something is about to play,
 * not when it was asked for.
 */
#include "core/screens/SoundManager.h"

#include "playtest/Session.h"

#include <gtest/gtest.h>

namespace saltmarrow {

namespace {

TEST(SoundManager, EffectsObeyTheSwitchAtTheMomentTheySound) {
    Session game;
    SoundManager::itemTapSound();
    SoundManager::playComboSounds(1, 2);
    SoundManager::playComboSounds(1, 3);
    SoundManager::coinsAddSound();
    // The coin sound was asked for with the switch on but sounds a little later, so switching off
    // now still silences it.
    store().setInt("SoundStatus", 0);
    SoundManager::buttonSound();
    game.advance(0.1);
    EXPECT_EQ(game.sounds, (std::vector<std::string>{"itemTap", "comboSound-2"}));

    // The reverse case: asked for in silence, it is heard because the switch is on by the time it
    // is due.
    SoundManager::coinsAddSound();
    store().setInt("SoundStatus", 1);
    game.advance(0.1);
    EXPECT_TRUE(game.sounds.back().starts_with("coinsAdd-"));
}

TEST(SoundManager, ATrackChosenInSilencePlaysOnceMusicIsSwitchedOn) {
    Session game;
    store().setInt("MusicStatus", 0);
    SoundManager::changeTrack(SoundManager::gamePlayMusic[2]);
    EXPECT_FALSE(audio().isMusicPlaying());
    store().setInt("MusicStatus", 1);
    SoundManager::playMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().music(), SoundManager::gamePlayMusic[2]);
}

} // namespace

} // namespace saltmarrow
