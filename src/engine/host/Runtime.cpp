/*
 * Holds a pointer to the one running game, through which free functions such as store() and
 * scenes() reach its parts, and drives those parts frame by frame. A step wakes new components,
 * moves the clock, updates the scenes, ends the frame for scenes, clock and audio, and commits the
 * store last. The free functions throw an Error while no Runtime is registered.
 */
#include "engine/host/Runtime.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace saltmarrow {
namespace {

Runtime* running = nullptr;

Runtime& current() {
    if (!running) throw Error("no game is running");
    return *running;
}

} // namespace

const char* Application::version() {
    return SALTMARROW_VERSION;
}

Application& application() {
    return current().application;
}

Store& store() {
    return current().store;
}

Random& rng() {
    return current().random;
}

Audio& audio() {
    return current().audio;
}

Clock& gameClock() {
    return current().clock;
}

Scenes& scenes() {
    return current().scenes;
}

Runtime::Runtime(const Options& options)
    : application{options.dataFolder}, store(options.saveToDisk ? options.dataFolder : std::filesystem::path()),
      random(options.seed), audio(options.sound) {
    if (running) throw Error("a game is already running in this process");
    running = this;
    clock.setWallMilliseconds(options.wallMilliseconds);
    clock.setUtcMilliseconds(options.utcMilliseconds);
}

Runtime::~Runtime() {
    try {
        // Components still reach the engine through `running` as they close, so it is cleared only
        // afterwards.
        quit();
    } catch (const std::exception& error) {
        logError("While closing: {}", error.what());
    }
    endRun();
    running = nullptr;
}

void Runtime::step(double seconds) {
    // Updates get the time the game timeline really moved, in seconds: 16,000 microseconds become
    // 0.016.
    const Microseconds gameTimeBefore = clock.timeline(false).now();
    scenes.wakeAndStart();
    clock.advance(toMicroseconds(std::min(seconds, longestFrame)));
    scenes.update(static_cast<float>(clock.timeline(false).now() - gameTimeBefore) / 1e6F);
    scenes.endFrame();
    clock.endFrame();
    audio.endFrame();
    store.commit();
}

void Runtime::quit() {
    scenes.broadcast([](Component& component) { component.onQuit(); });
    scenes.clear();
}

void Runtime::pressBackKey() {
    scenes.broadcast([](Component& component) { component.onBackKey(); });
}

void Runtime::setFocused(bool focused) {
    if (!focused) input.cancel();
    scenes.broadcast([focused](Component& component) { component.onFocus(focused); });
}

void Runtime::setPaused(bool paused) {
    paused ? audio.hold() : audio.release();
    scenes.broadcast([paused](Component& component) { component.onPause(paused); });
    // Window::run() makes no steps while minimised, so changes made in onPause() would otherwise
    // wait for the next one.
    store.commit();
}

} // namespace saltmarrow
