// The sound device.
#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace saltmarrow {

class Mixer {
public:
    /// Everything plays this much softer than its file, so that three sharp sounds can coincide without clipping.
    static constexpr float headroom = 0.625F;

    /// None when the machine has no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void playEffect(const std::string& clip, float volume);
    void playMusic(const std::string& clip);
    void stopMusic();
    static void stopEffects();
    static void setMusicVolume(float volume);
    static void setPaused(bool paused);

private:
    struct Track;

    /// A clip that could not be read is remembered as none, so that it is reported once.
    std::map<std::string, Mix_Chunk*> effects;
    std::unique_ptr<Track> track;
};

} // namespace saltmarrow
