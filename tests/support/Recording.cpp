/*
 * Stands in for SDL's audio device and turns what the mixer plays into samples to measure. Opening
 * the device only stores the mixer's settings and callback; record() then calls that callback
 * itself, as often as the length asked for needs. A session with sound therefore has to be open
 * before anything is recorded.
 */
#include "support/Recording.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {
SDL_AudioSpec mixer;
} // namespace

// The linker prefers this to SDL's own, so the mixer hands its callback to us and no audio thread ever starts. SDL
// ignores what it is later asked to do with a device that it does not know.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int, const SDL_AudioSpec* wanted, SDL_AudioSpec* granted,
                                                 int) {
    constexpr SDL_AudioDeviceID unknownToSdl = 1000;
    mixer = *wanted;
    mixer.silence = 0;
    // In bytes, as SDL would work it out: 1024 stereo frames of 16 bits make 4096.
    mixer.size = mixer.samples * mixer.channels * sizeof(Sint16);
    *granted = mixer;
    return unknownToSdl;
}

namespace saltmarrow {

namespace {
std::size_t samplesIn(double seconds) {
    // Rounds to whole frames before doubling, so a cut never parts left from right: 0.1 seconds
    // gives 4410 frames and 8820 samples.
    return 2 * static_cast<std::size_t>(std::lround(seconds * Recording::rate));
}

void append(std::vector<float>& samples, std::span<const Sint16> pcm) {
    const std::size_t had = samples.size();
    samples.resize(had + pcm.size());
    // Taken after the resize, which may move the samples.
    float* next = samples.data() + had;
    for (const Sint16 *sample = pcm.data(), *end = sample + pcm.size(); sample != end; ++sample)
        *next++ = *sample / 32768.F;
}

double meanSquare(std::span<const float> samples, std::size_t count) {
    double sum = 0;
    for (const float *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample)
        sum += *sample * *sample;
    // The count may exceed the samples given, and the rest then weighs as silence. It must not be
    // zero.
    return sum / static_cast<double>(count);
}
} // namespace

Session::Options withSound() {
    // This priority wins over a driver named in the environment. It has to be set before the
    // session opens its sound.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return {.sound = true};
}

Recording Recording::ofClip(const std::string& clip) {
    const auto file = assetFolder() / "audio" / (clip + ".ogg");
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    Recording decoded;
    if (chunk) append(decoded.samples, {reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16)});
    return decoded;
}

void Recording::record(double length) {
    std::vector<Sint16> buffer;
    // The last round may be short: with a buffer of 2048 samples, 8820 are fetched as four full
    // ones and one of 628.
    for (std::size_t left = samplesIn(length); left > 0; left -= buffer.size()) {
        buffer.resize(std::min(left, mixer.size / sizeof(Sint16)));
        mixer.callback(mixer.userdata, reinterpret_cast<Uint8*>(buffer.data()),
                       static_cast<int>(std::span(buffer).size_bytes()));
        append(samples, buffer);
    }
}

Recording Recording::part(double from, double length) const {
    // Both ends are clamped, so a start past the end gives an empty part.
    const auto rest = std::span(samples).subspan(std::min(samplesIn(from), samples.size()));
    const auto kept = rest.first(std::min(samplesIn(length), rest.size()));
    return {{kept.begin(), kept.end()}};
}

double Recording::peak() const {
    // Needs at least one sample. The lowest is negated below so that a downward swing counts as
    // much as an upward one.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

double Recording::average() const {
    return 10 * std::log10(meanSquare(samples, samples.size()));
}

double Recording::loudness() const {
    constexpr double window = 0.1;
    double loudest = 0;
    // Windows overlap by three quarters, so a short sound is not split between two. The last ones
    // run past the end and are averaged over the full window all the same.
    for (double from = 0; from < seconds(); from += window / 4)
        loudest = std::max(loudest, meanSquare(part(from, window).samples, samplesIn(window)));
    return 10 * std::log10(loudest);
}

} // namespace saltmarrow
