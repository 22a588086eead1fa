/*
 * Opens an SDL window and plays a game in it until the game asks to quit. Each turn of the loop
 * passes SDL's events on as input, focus and pause calls, sets the clock's wall and UTC time,
 * steps the game unless the window is out of sight, then draws and waits for the display. Pointer
 * positions arrive in the window's coordinates and become canvas ones before Input gets them.
 */
#include "engine/host/Window.h"

#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/host/Runtime.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace saltmarrow {
namespace {

// Finger ids are masked to 0 to 65535, so -1 gives the mouse a touch that no finger can share.
constexpr int mouseFinger = -1;
constexpr Vec2 smallestSize{480, 270};

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Wayland is found through the runtime folder, unless its display is named by a full path. Without either, its
/// library only prints a complaint of its own.
bool mayReachWayland() {
    const char* folder = SDL_getenv("XDG_RUNTIME_DIR");
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    return (folder && *folder == '/') || (display && *display == '/');
}

/// SDL tries its drivers in turn; where Wayland cannot be reached, they are tried in the same order without it. The
/// last three only start when they are named, and show nothing.
bool startSomeDriver() {
    // A driver named in the environment is left to SDL, and so is the whole search when Wayland
    // may be reachable.
    if (SDL_getenv("SDL_VIDEODRIVER") || mayReachWayland()) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland" || name == "offscreen" || name == "dummy" || name == "evdev") continue;
        // The view covers a whole C string, so data() ends in a null. Naming one driver at a time
        // keeps SDL from going on to the skipped ones.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name.data());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
void startVideo() {
    const bool started = startSomeDriver();
    // SDL has no current driver to name, and returns null, when video did not start; a string_view
    // must not be made from null.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    if (!started || unseen) throw Error("there is no display to open a window on");
}

} // namespace

Window::Window(const Options& options) : paced(options.keepToDisplayRate) {
    // Otherwise SDL would report a touch as a mouse press too, and one tap would reach Input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks X11 window managers to switch compositing off for its window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    startVideo();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Asking for GL at once saves SDL making the window twice.
    for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        // The second pass asks for a plain window, in case one with GL cannot be made.
        if (window) break;
        window = SDL_CreateWindow("Saltmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags | kind);
    }
    if (!window) throw Error("the window cannot be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, static_cast<int>(smallestSize.x), static_cast<int>(smallestSize.y));
    drawing = std::make_unique<Renderer>(window, paced);
}

Window::~Window() {
    // The renderer was made for this window, so it goes first; left to the member's own
    // destruction, it would outlive the window.
    drawing.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(Runtime& game) {
    bool first = true;
    for (double last = secondsNow(); !game.application.quitRequested;) {
        handleEvents(game);
        const double now = secondsNow();
        // `last` moves on even while minimised, so the time out of sight is not made up in one
        // long step afterwards.
        const double elapsed = now - std::exchange(last, now);
        game.clock.setWallMilliseconds(Clock::systemWallMilliseconds());
        game.clock.setUtcMilliseconds(Clock::systemUtcMilliseconds());
        if (!minimised) game.step(elapsed);
        present(game);
        if (std::exchange(first, false)) logInfo("The first frame is on screen");
    }
}

void Window::handleEvents(Runtime& game) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, game);
    game.application.screenSize = drawing->outputSize();
    // openUrl() appends, and `urlsOpened` marks how far the list has been handled: with three
    // addresses and two handled, only urls[2] is opened. One that fails is logged and not tried
    // again.
    for (const auto& urls = game.application.openedUrls; urlsOpened < urls.size(); ++urlsOpened)
        if (SDL_OpenURL(urls[urlsOpened].c_str()) != 0) logWarning("An address cannot be opened: {}", SDL_GetError());
}

void Window::handle(const SDL_Event& event, Runtime& game) {
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0xffff); };
    // SDL gives touches as fractions of the window, so 0.5 across a window 1280 wide is 640.
    const auto touch = [&] { return toCanvas(Vec2{event.tfinger.x, event.tfinger.y} * size()); };
    switch (event.type) {
    case SDL_QUIT: return game.application.quit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event, game);
    case SDL_FINGERDOWN: return game.input.press(finger(), touch());
    case SDL_FINGERMOTION: return game.input.move(finger(), touch());
    case SDL_FINGERUP: return game.input.release(finger(), touch());
    case SDL_MOUSEMOTION: return game.input.move(mouseFinger, toCanvas({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 at = toCanvas({event.button.x, event.button.y});
        return event.type == SDL_MOUSEBUTTONDOWN ? game.input.press(mouseFinger, at)
                                                 : game.input.release(mouseFinger, at);
    }
    case SDL_MOUSEWHEEL:
        // One number serves both axes: a notch upwards gives 1, and a notch to the right gives -1.
        return game.input.wheel(toCanvas({event.wheel.mouseX, event.wheel.mouseY}),
                                event.wheel.preciseY - event.wheel.preciseX);
    case SDL_KEYDOWN:
        // A key held down sends repeats, which would go back or switch full screen over and over.
        if (event.key.repeat != 0) return;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) game.pressBackKey();
        // The desktop kind of full screen includes the SDL_WINDOW_FULLSCREEN bit, so that bit
        // alone tells which way to switch.
        if (event.key.keysym.sym == SDLK_F11)
            SDL_SetWindowFullscreen(
                window, ~SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    default: return;
    }
}

void Window::handleWindowEvent(int kind, Runtime& game) {
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        game.setFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    // The flags are read after whichever window event came, and exchange() lets only a change
    // through, so setPaused() is not called twice for the same state.
    const bool outOfSight = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (std::exchange(minimised, outOfSight) != outOfSight) game.setPaused(outOfSight);
}

void Window::present(Runtime& game) {
    if (!minimised) drawing->draw(game.scenes);
    if (paced) waitForDisplay();
}

/// Vsync usually does this already, but not on every driver, and not while the window is minimised.
void Window::waitForDisplay() {
    constexpr int usualRate = 60, minimisedRate = 10;
    constexpr double vsyncShare = 0.9; // a frame this long was held by the display itself
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL reports a rate of 0 when it does not know it.
    const int displayRate = mode.refresh_rate > 0 ? mode.refresh_rate : usualRate;
    const double period = 1.0 / (minimised ? minimisedRate : displayRate);
    const double taken = secondsNow() - lastPresented;
    // At 60 Hz the period is 16.7 ms and the limit 15 ms: a frame that took 5 ms sleeps for
    // another 11.7, and one that took 16 goes straight on. While minimised the period is 100 ms,
    // so events are still handled about ten times a second.
    if (taken < period * vsyncShare) std::this_thread::sleep_for(std::chrono::duration<double>(period - taken));
    lastPresented = secondsNow();
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

Vec2 Window::toCanvas(Vec2 point) const {
    // Uses the window's size in its own units, not the renderer's output size, because pointer
    // positions come in those units and the two differ on high-DPI displays.
    return Painter::canvasToScreen(size()).inverse()(point);
}

} // namespace saltmarrow
