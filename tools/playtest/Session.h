// The real game without a window: time is stepped, taps go through the real hit test, and the screen can be read.
#pragma once

#include "engine/Engine.h"
#include "engine/host/Runtime.h"
#include "playtest/TemporaryFolder.h"

namespace saltmarrow {

class Window;

/// Nodes are named as for Node::find, "Pause" or "PauseDialog/Resume", but only those on screen count.
class Session {
public:
    struct Options {
        std::uint64_t seed = 1;
        double framesPerSecond = 30;
        /// Without one the session has a temporary folder, and keeps its store in memory across restarts.
        std::filesystem::path dataFolder;
        /// Shows the game in a window, at its true pace.
        bool window = false;
        /// Opens the sound device even without a window.
        bool sound = false;
        /// In a window: as fast as frames can be drawn.
        bool hurry = false;
    };

    /// A game with its lasting services and no scene yet: set up the store, then launch() or open().
    Session() : Session(Options{}) {}
    explicit Session(Options chosen);
    ~Session();

    /// Starts as the player's game does, on the splash scene.
    void launch();
    /// Goes straight to a scene.
    void open(std::string_view scene);
    void open(const Scenes::Builder& builder);
    /// Quits and, after `secondsAway`, begins a new game on the same save, again with no scene yet.
    void restart(double secondsAway = 0);

    void frame();
    void advance(double seconds);
    /// Steps until `done` holds; false if it does not within `limit` seconds.
    bool advanceUntil(const std::function<bool()>& done, double limit = 30);
    bool advanceUntilScene(std::string_view scene, double limit = 60);
    /// Moves the wall clock and universal time on, but not game time, as if the machine had slept.
    void skipWallClock(double seconds);

    /// Presses and lifts at a canvas position, then steps one frame.
    void tap(Vec2 at);
    /// Taps the middle of a node; whatever is on top there gets the tap.
    void tap(const Node& node) { tap(middleOf(node)); }
    /// An Error when no such node is on screen.
    void tap(std::string_view name);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void back();

    /// The topmost node of that name that is on screen.
    Node* find(std::string_view name) const;
    bool shows(std::string_view name) const { return find(name) != nullptr; }
    /// Whether a tap on its middle would reach it, or a node below it, and not something on top.
    bool canTap(const Node& node) const;
    bool canTap(std::string_view name) const;
    /// The text of the first label on or below that node.
    std::string textOf(std::string_view name) const;
    /// Every label on screen, in drawing order, and their texts.
    std::vector<Label*> labels() const;
    std::vector<std::string> texts() const;
    bool showsText(std::string_view part) const;
    static Vec2 middleOf(const Node& node);
    void screenshot(const std::filesystem::path& file, Vec2 size = canvasSize) const;

    /// The effects played since the last clear(), oldest first, and likewise the lines logged.
    std::vector<std::string> sounds, log;
    /// Called after every frame, if set.
    std::function<void()> afterFrame;
    /// Told of every tap, if set.
    std::function<void(Vec2)> onTap;

    /// In a window: whether frames are drawn, and what the last one cost.
    bool drawing = true;
    struct Cost {
        double logicSeconds = 0, drawingSeconds = 0;
        int drawCalls = 0;
    } lastFrame;

    Runtime& runtime() { return *game; }
    const Options& options() const { return settings; }

private:
    bool onDisk() const { return !settings.dataFolder.empty(); }
    void frameInWindow(double length);
    void begin(std::int64_t wallMilliseconds, std::int64_t utcMilliseconds, const Store::Values& saved);

    Options settings;
    TemporaryFolder scratch;
    std::unique_ptr<Window> window;
    std::unique_ptr<Runtime> game;
};

} // namespace saltmarrow
