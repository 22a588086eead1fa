/*
 * Passes sounds and music on to the engine's audio player, reading the matching switch before
 * anything starts; stopping needs no switch. A SoundEffect picks its variant and builds the clip
 * name, while coinsAddSound leaves its wait to a component that survives scene loads.
 */
#include "core/screens/SoundManager.h"

#include "core/data/GameConstants.h"
#include "core/data/StoredValue.h"
#include "engine/Engine.h"

namespace saltmarrow {

namespace {

/// Outlives the scenes, so that a delayed sound is heard even if its caller has gone.
class DelayedSounds : public Component {
public:
    static DelayedSounds& get() {
        static Link<DelayedSounds> instance;
        // Made on first use, and again should the link have become empty.
        if (!instance) {
            Node& root = scenes().addRoot("SoundManager");
            scenes().keepAcrossLoads(root);
            instance = root.add<DelayedSounds>();
        }
        return *instance;
    }

    Routine playCoinsAddedSound(float volume) {
        co_await nextFrame();
        SoundManager::coinsAdd(volume);
    }
};

} // namespace

void SoundEffect::operator()(float volume) const {
    if (!clip || !isSwitchedOn(GameConstants::soundStatus)) return;
    // Without variants the clip's name is used as it stands, with no number.
    if (variants == 0) return audio().playEffect(clip, volume);
    // Dice of its own: switching the sound off must not change how a seeded game goes.
    static PerRun<Random> dice{Random(1)};
    playVariant(dice->range(0, variants), volume);
}

void SoundEffect::playVariant(int index, float volume) const {
    if (index >= 0 && index < variants && isSwitchedOn(GameConstants::soundStatus))
        audio().playEffect(fmt::format("{}-{}", clip, index), volume);
}

void SoundManager::playMusic() {
    if (isSwitchedOn(GameConstants::musicStatus)) audio().playMusic();
}

void SoundManager::changeTrack(std::string_view track) {
    if (track.empty()) return;
    constexpr float quietTrackVolume = 0.7F;
    // Set even while music is off, so that a later playMusic starts this track.
    audio().setMusic(std::string(track));
    playMusic();
    // Set for every track, or the quiet volume would carry over to the next one.
    audio().setMusicVolume(track == "musicAudioSource" ? quietTrackVolume : 1);
}

void SoundManager::stopMusic() {
    audio().stopMusic();
}

void SoundManager::stopEffects() {
    audio().stopEffects();
}

void SoundManager::coinsAddSound(float volume) {
    DelayedSounds& player = DelayedSounds::get();
    player.run(player.playCoinsAddedSound(volume));
}

} // namespace saltmarrow
