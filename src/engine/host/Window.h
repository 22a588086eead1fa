// The window: it feeds the player's input to a runtime, keeps its pace, and shows its frames.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace saltmarrow {

class Renderer;
class Runtime;

class Window {
public:
    struct Options {
        Vec2 size{1280, 720};
        bool fullscreen = false;
        /// Without it frames are drawn as fast as they come, for measuring.
        bool keepToDisplayRate = true;
    };

    /// An Error when there is no display.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;

    /// Plays until the game or the player asks to quit.
    void run(Runtime& game);

    void handleEvents(Runtime& game);
    /// Draws a frame, unless the window is minimised, and waits until the display can take the next.
    void present(Runtime& game);
    Renderer& renderer() const { return *drawing; }

private:
    void handle(const SDL_Event& event, Runtime& game);
    void handleWindowEvent(int kind, Runtime& game);
    void waitForDisplay();
    /// From the window's own coordinates.
    Vec2 toCanvas(Vec2 point) const;
    Vec2 size() const;

    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> drawing;
    std::size_t urlsOpened = 0;
    double lastPresented = 0;
    bool paced;
    bool minimised = false;
};

} // namespace saltmarrow
