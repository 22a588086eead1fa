/*
 * Drives a Runtime frame by frame: input is handed to it, a frame steps it, and the node tree is
 * then read to find out what is on screen. begin() builds the Runtime, for a new session and again
 * for each restart, while the settings, the window and the recorded sounds and log lines outlive
 * it. Waiting, tapping and dragging all step through frame(), so afterFrame sees their frames;
 * opening a scene steps the game by no time and does not call it.
 */
#include "playtest/Session.h"

#include "core/map/Launch.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Snapshot.h"
#include "engine/host/Window.h"
#include "playtest/Stopwatch.h"
#include "scenes/GameScenes.h"
#include "services/AdsManagerWrapper.h"

#include <ranges>

namespace saltmarrow {
namespace {

constexpr int finger = 0;
constexpr const char* customScene = "Custom";

// Both walks below stop at such a node, so whatever hangs under a hidden one is off screen too.
bool isUnseen(const Node& node) {
    return !node.isActive() || node.opacity <= 0 || node.scale.x == 0 || node.scale.y == 0;
}

/// The last match in drawing order.
Node* findOnScreen(const Node& from, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (Node* child : from.children() | std::views::reverse) {
        Node& node = *child;
        if (isUnseen(node)) continue;
        if (Node* found = findOnScreen(node, path)) return found;
        if (node.name != name) continue;
        // For "PauseDialog/Resume" a matching "PauseDialog" is searched for "Resume" at any depth;
        // if that fails, the search goes on to the next match.
        if (Node* found = name == path ? &node : findOnScreen(node, path.substr(name.size() + 1))) return found;
    }
    return nullptr;
}

void collectLabels(const Node& node, std::vector<Label*>& found) {
    if (isUnseen(node)) return;
    auto* label = dynamic_cast<Label*>(node.graphic());
    if (label && label->isEnabled() && !label->text.empty() && label->colour.a > 0) found.push_back(label);
    for (const Node* child : node.children()) collectLabels(*child, found);
}

} // namespace

Session::Session(Options chosen) : settings(std::move(chosen)) {
    if (settings.window) window = std::make_unique<Window>(Window::Options{.keepToDisplayRate = !settings.hurry});
    // A summer morning, in a zone two hours ahead of universal time.
    begin(Clock::wallMillisecondsAt(2026, 6, 1, 9), Clock::wallMillisecondsAt(2026, 6, 1, 7), {});
}

// Defined here, where Window is a complete type, which its unique_ptr needs for deleting it.
Session::~Session() = default;

void Session::begin(std::int64_t wallMilliseconds, std::int64_t utcMilliseconds, const Store::Values& saved) {
    game = std::make_unique<Runtime>(Runtime::Options{
        .dataFolder = onDisk() ? settings.dataFolder : scratch.path,
        .saveToDisk = onDisk(),
        .sound = settings.window || settings.sound,
        .seed = settings.seed,
        .wallMilliseconds = wallMilliseconds,
        .utcMilliseconds = utcMilliseconds,
    });
    // Put back before setUpGame(), so that the game is set up on the old save.
    for (const auto& [key, value] : saved) game->store.set(key, value);
    if (settings.sound) game->audio.openDevice();
    game->audio.onEffect = [this](const std::string& clip, float) { sounds.push_back(clip); };
    if (!isVerbose()) listenToLog([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    setUpGame();
}

void Session::restart(double secondsAway) {
    const std::int64_t away = std::llround(secondsAway * 1000);
    // Both clocks are read now, because the Runtime that holds them is gone by the time begin()
    // runs.
    const std::int64_t wall = game->clock.wallMilliseconds() + away, utc = game->clock.utcMilliseconds() + away;
    game->quit();
    // Taken after quit(), so that anything quitting puts in the store is carried over. With a data
    // folder nothing is copied, and the new game relies on that folder.
    const Store::Values saved = onDisk() ? Store::Values() : game->store.all();
    // Without this the new Runtime would be built while the old one still exists.
    game.reset();
    begin(wall, utc, saved);
}

void Session::launch() {
    open(firstSceneName);
}

void Session::open(std::string_view scene) {
    if (!game->scenes.isDefined(scene)) throw Error("there is no scene '{}'", scene);
    game->scenes.wakeAndStart();
    // A player reaches every other scene through the main menu, which starts the advertising.
    if (scene != firstSceneName && scene != menuSceneName) AdsManagerWrapper::initialize();
    game->scenes.load(scene);
    game->step(0);
}

void Session::open(const Scenes::Builder& builder) {
    game->scenes.define(customScene, builder);
    open(customScene);
}

void Session::frame() {
    // Rounded up, so that a whole number of frames never falls a hair short of its time.
    const double length = std::ceil(1e6 / settings.framesPerSecond) / 1e6;
    window ? frameInWindow(length) : game->step(length);
    if (afterFrame) afterFrame();
}

void Session::frameInWindow(double length) {
    if (drawing) window->handleEvents(*game);
    if (game->application.quitRequested) throw Error("the window was closed");
    Stopwatch watch;
    game->step(length);
    lastFrame.logicSeconds = watch.lap();
    if (drawing) window->present(*game);
    lastFrame.drawingSeconds = watch.lap();
    lastFrame.drawCalls = window->renderer().drawCalls();
}

void Session::advance(double seconds) {
    // The small allowance keeps a product just over a whole number from costing another frame. At
    // 30 frames a second, 0.5 seconds gives 15 frames, and 0.51 gives 15.3 and so 16.
    for (auto frames = static_cast<long>(std::ceil(seconds * settings.framesPerSecond - 1e-3)); frames > 0; --frames)
        frame();
}

bool Session::advanceUntil(const std::function<bool()>& done, double limit) {
    // `done` is asked before the first frame and again after the last, so a limit of 30 seconds at
    // 30 frames a second allows 900 frames.
    for (auto frames = std::lround(limit * settings.framesPerSecond); !done(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

bool Session::advanceUntilScene(std::string_view scene, double limit) {
    return advanceUntil([&] { return game->scenes.currentName() == scene; }, limit);
}

void Session::skipWallClock(double seconds) {
    Clock& clock = game->clock;
    const std::int64_t skipped = std::llround(seconds * 1000);
    clock.setWallMilliseconds(clock.wallMilliseconds() + skipped);
    clock.setUtcMilliseconds(clock.utcMilliseconds() + skipped);
}

void Session::tap(Vec2 at) {
    if (onTap) onTap(at);
    game->input.press(finger, at);
    game->input.release(finger, at);
    frame();
}

void Session::tap(std::string_view name) {
    const Node* node = find(name);
    if (!node) throw Error("'{}' is not on screen in '{}'", name, game->scenes.currentName());
    tap(*node);
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move is made, however short the time. The default 0.3 seconds at 30 frames a
    // second makes 9 moves, the last of them at `to`, and the release adds a tenth frame.
    const long frames = std::max(1L, std::lround(seconds * settings.framesPerSecond));
    game->input.press(finger, from);
    for (long i = 1; i <= frames; ++i) {
        game->input.move(finger, mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        frame();
    }
    game->input.release(finger, to);
    frame();
}

void Session::back() {
    game->pressBackKey();
    frame();
}

Node* Session::find(std::string_view name) const {
    return findOnScreen(game->scenes.world(), name);
}

bool Session::canTap(const Node& node) const {
    // The hit may be a node below the wanted one, so the climb goes up through the parents until
    // it meets that node or runs out.
    const Node* hit = Input::targetAt(middleOf(node));
    while (hit && hit != &node) hit = hit->parent();
    return hit != nullptr;
}

bool Session::canTap(std::string_view name) const {
    const Node* node = find(name);
    return node && canTap(*node);
}

std::string Session::textOf(std::string_view name) const {
    std::vector<Label*> found;
    if (const Node* node = find(name)) collectLabels(*node, found);
    return found.empty() ? std::string() : found.front()->text;
}

std::vector<Label*> Session::labels() const {
    std::vector<Label*> found;
    collectLabels(game->scenes.world(), found);
    return found;
}

std::vector<std::string> Session::texts() const {
    std::vector<std::string> found;
    for (const Label* label : labels()) found.push_back(label->text);
    return found;
}

bool Session::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

Vec2 Session::middleOf(const Node& node) {
    return node.worldTransform()(node.localTapArea().centre());
}

void Session::screenshot(const std::filesystem::path& file, Vec2 size) const {
    // Made absolute first, since a bare file name has an empty parent, which cannot be created.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    snapshot(game->scenes.world(), size).savePng(file);
}

} // namespace saltmarrow
