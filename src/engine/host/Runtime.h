// One running game, with or without a window: it owns the engine's parts and steps them frame by frame.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace saltmarrow {

/// There is one at a time; store(), scenes(), gameClock(), rng(), audio() and application() lead into it.
class Runtime {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Without it the store lives in memory only.
        bool saveToDisk = true;
        bool sound = false;
        std::uint64_t seed = 1;
        std::int64_t wallMilliseconds = 0, utcMilliseconds = 0;
    };

    /// A longer stall counts as a frame of this length.
    static constexpr double longestFrame = 0.25;

    explicit Runtime(const Options& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;

    void step(double seconds);

    void pressBackKey();
    void setFocused(bool focused);
    void setPaused(bool paused);
    /// Tells the components and destroys them; the destructor does so too.
    void quit();

    Application application;
    Store store;
    Random random;
    Audio audio;
    Clock clock;
    Scenes scenes;
    Input input;
};

} // namespace saltmarrow
