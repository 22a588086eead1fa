/*
 * Plays clips through SDL_mixer, which keeps one device and its channels for the whole process;
 * that is why several methods are static. A Mixer owns the loaded effects and the current tune,
 * and closes the device when it goes. Effects are loaded on first use and kept, while a tune is
 * loaded afresh each time it is played.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

namespace saltmarrow {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int voices = 24;
constexpr int everyVoice = -1;
constexpr int forEver = -1;

std::string fileOf(const std::string& clip) {
    return (assetFolder() / "audio" / (clip + ".ogg")).string();
}

int level(float volume) {
    // Full volume gives 0.625 * 128 = 80 and half volume gives 40; anything outside 0 to 1 is
    // clamped first.
    return static_cast<int>(std::clamp(volume, 0.F, 1.F) * Mixer::headroom * MIX_MAX_VOLUME);
}

/// On a machine without a sound card ALSA prints a page of complaints, which are no news to its owner.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void handler(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so the game needs no link to ALSA and does nothing where it is not
    // loaded. Verbose runs keep the complaints.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"); setHandler && !isVerbose())
        reinterpret_cast<int (*)(Handler)>(setHandler)(Silent::handler);
}

} // namespace

struct Mixer::Track {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

std::unique_ptr<Mixer> Mixer::open() {
    hushAlsa();
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) != 0) {
        logInfo("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(voices);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    // Sounds stop before their chunks are freed, and chunks and music are freed before the device
    // closes.
    stopEffects();
    stopMusic();
    for (const auto& [clip, chunk] : effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playEffect(const std::string& clip, float volume) {
    const auto [entry, isNew] = effects.try_emplace(clip);
    if (isNew) entry->second = Mix_LoadWAV(fileOf(clip).c_str());
    if (isNew && !entry->second) logWarning("The sound {} cannot be read", fileOf(clip));
    // Gives -1 when all 24 voices are busy, and the new effect is then dropped instead of cutting
    // off another.
    const int voice = Mix_GroupAvailable(everyVoice);
    if (!entry->second || voice < 0) return;
    // A channel keeps the volume of its last sound, so it is set anew each time.
    Mix_Volume(voice, level(volume));
    Mix_PlayChannel(voice, entry->second, 0);
}

void Mixer::playMusic(const std::string& clip) {
    track = std::make_unique<Track>(Track{{Mix_LoadMUS(fileOf(clip).c_str()), &Mix_FreeMusic}});
    if (!track->music) return logWarning("The tune {} cannot be read", fileOf(clip));
    Mix_PlayMusic(track->music.get(), forEver);
}

void Mixer::stopMusic() {
    track.reset();
}

void Mixer::stopEffects() {
    Mix_HaltChannel(everyVoice);
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(level(volume));
}

void Mixer::setPaused(bool paused) {
    paused ? Mix_Pause(everyVoice) : Mix_Resume(everyVoice);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace saltmarrow
