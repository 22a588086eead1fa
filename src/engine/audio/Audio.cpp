/*
 * Keeps track of what should be heard, and passes it to a mixer that exists only once a device has
 * been opened. The chosen track, its volume and the holds are kept without one too, so callers
 * need not know whether there is sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

#include <utility>

namespace saltmarrow {

Audio::Audio(bool useDevice) : deviceWanted(useDevice) {}

Audio::~Audio() = default;

void Audio::openDevice() {
    // Clears the wish as it reads it, so a device that fails to open is not tried again.
    if (!std::exchange(deviceWanted, false)) return;
    mixer = Mixer::open();
    setMusicVolume(trackVolume);
}

void Audio::playEffect(const std::string& clip, float volume) {
    if (clip.empty() || isHeld() || !begunThisFrame.insert(clip).second) return;
    if (onEffect) onEffect(clip, volume);
    openDevice();
    if (mixer) mixer->playEffect(clip, volume);
}

void Audio::stopEffects() {
    if (mixer) Mixer::stopEffects();
}

void Audio::setMusic(std::string clip) {
    stopMusic();
    track = std::move(clip);
}

void Audio::playMusic() {
    playing = !track.empty();
    openDevice();
    if (!mixer || !playing) return;
    mixer->playMusic(track);
    // Comes after the start, so that a tune begun during a hold waits for the release.
    Mixer::setPaused(isHeld());
}

void Audio::stopMusic() {
    playing = false;
    if (mixer) mixer->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    trackVolume = volume;
    if (mixer) Mixer::setMusicVolume(volume);
}

void Audio::hold() {
    if (++holds == 1 && mixer) Mixer::setPaused(true);
}

void Audio::release() {
    // A release without a hold is ignored, so the count stays at zero or above.
    if (holds > 0 && --holds == 0 && mixer) Mixer::setPaused(false);
}

} // namespace saltmarrow
