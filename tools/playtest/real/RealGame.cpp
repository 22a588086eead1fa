/*
 * Records the taps of a simulated run, and gives the means to repeat them with a mouse in a real
 * window. Times are absolute in both halves: rehearse stamps each tap with the game clock, and
 * waitUntil counts from the first frame.
 */
#include "playtest/real/RealGame.h"

#include "engine/draw/Painter.h"

#include <thread>

namespace saltmarrow {
namespace {

std::string whole(float pixels) {
    return std::to_string(std::lround(pixels));
}

} // namespace

std::vector<TimedTap> rehearse(Session& game, const std::function<void()>& play) {
    // Unhurried, so that the real game keeps up.
    constexpr double pauseBeforeTap = 0.7;
    std::vector<TimedTap> taps;
    // The pause comes before the stamp, so a tap asked for at 10.0 is recorded at 10.7. The hook
    // refers to the local list and must be removed before this function returns.
    game.onTap = [&](Vec2 at) {
        game.advance(pauseBeforeTap);
        taps.push_back({gameClock().realSeconds(), at});
    };
    game.launch();
    play();
    game.onTap = nullptr;
    return taps;
}

RealGame::RealGame(const VirtualDisplay& display, const std::filesystem::path& dataFolder, Vec2 size,
                   const std::filesystem::path& assets)
    : onDisplay("DISPLAY=" + display.name()), windowSize(size),
      game({"env", "-u", "WAYLAND_DISPLAY", onDisplay, "SDL_AUDIODRIVER=dummy", "SALTMARROW_ASSETS=" + assets.string(),
            Process::besideThisOne("saltmarrow"), "--verbose", "--data-dir", dataFolder}) {
    // The game then waits for its message to be read, which nobody here would.
    game.awaitLine(firstFrame, fatal);
    started = std::chrono::steady_clock::now();
    // At the display's origin and with this exact size, a window pixel is also a display pixel,
    // which click relies on.
    Process({"env", onDisplay, "xdotool", "search", "--name", "Saltmarrow", "windowmove", "0", "0", "windowsize",
             whole(size.x), whole(size.y)})
        .finish();
}

void RealGame::click(Vec2 onCanvas) {
    const Vec2 pixel = Painter::canvasToScreen(windowSize)(onCanvas);
    Process(
        {"env", onDisplay, "xdotool", "mousemove", whole(pixel.x), whole(pixel.y), "mousedown", "1", "mouseup", "1"})
        .finish();
}

void RealGame::waitUntil(double seconds) const {
    // Waiting for a fixed moment keeps the time spent on clicks from adding up; a moment already
    // past returns at once.
    std::this_thread::sleep_until(started + std::chrono::duration<double>(seconds));
}

} // namespace saltmarrow
