// One music source and overlapping effects. A clip is named after its file, assets/audio/<name>.ogg.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace saltmarrow {

class Mixer;

class Audio {
public:
    /// Without a device, asked for or found, the game runs silent.
    explicit Audio(bool useDevice);
    ~Audio();

    /// The first sound does this by itself; at launch, finding the device would hold up the first frame.
    void openDevice();

    /// A clip begins at most once in a frame: copies in step would only add up until they distort.
    void playEffect(const std::string& clip, float volume = 1);
    void stopEffects();
    void endFrame() { begunThisFrame.clear(); }

    /// Chooses the track, stopping the one that was playing.
    void setMusic(std::string clip);
    /// Loops the chosen track from its start.
    void playMusic();
    void stopMusic();
    void setMusicVolume(float volume);
    const std::string& music() const { return track; }
    bool isMusicPlaying() const { return playing; }

    /// Holds all sound until every hold has been released.
    void hold();
    void release();
    bool isHeld() const { return holds > 0; }

    /// Told of each effect as it is played, with or without a device.
    std::function<void(const std::string& clip, float volume)> onEffect;

private:
    std::unique_ptr<Mixer> mixer;
    std::set<std::string> begunThisFrame;
    std::string track;
    float trackVolume = 1;
    int holds = 0;
    bool playing = false;
    bool deviceWanted;
};

/// The running game's sound.
Audio& audio();

} // namespace saltmarrow
