#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <utility>

namespace engine::window {

struct WindowSettings {
    std::string title = "Driftwood";
    int width = 1280;
    int height = 720;
    bool hidden = false;  // tests draw without showing anything
    bool vsync = true;    // asked of the driver; the front end paces frames itself without it
    int display = 0;      // the display to open on; one that is not attached means the first
    // Threads Mesa's software renderer draws with, unless LP_NUM_THREADS already says; 0 leaves
    // the driver's choice (one per processor). Other drivers ignore it.
    int softwareRasterThreads = 0;
};

// The SDL video system, one resizable window and its OpenGL 3.3 core context. Open answers null
// with the reason when there is no display or no such context.
class Window {
public:
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size to draw at, in pixels.
    std::pair<int, int> drawableSize() const;
    float dpi() const;
    // Whether swapping waits for the display's vertical blank.
    bool vsyncActive() const { return vsyncActive_; }
    // Asks the driver to wait for the vertical blank, or not; vsyncActive() says what it gave.
    void SetVsync(bool wanted);
    // Frames per second of the display the window is on; 60 when the display does not say.
    int refreshRate() const;
    void MakeContextCurrent() const;
    void Present() const;
    SDL_Window* handle() const { return window_; }
    uint32_t id() const { return SDL_GetWindowID(window_); }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsyncActive_ = false;
};

}  // namespace engine::window
