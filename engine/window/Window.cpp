/*
 * Starts SDL's subsystems, then creates the window and its OpenGL context, and takes them down in
 * reverse order. Open makes the Window object as soon as the subsystems run, so a later failure
 * just returns null and the destructor undoes what exists so far. Sizes, density and refresh rate
 * are asked of SDL at each call, while the vsync state is remembered from the last request.
 */
#include "engine/window/Window.hpp"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

namespace engine::window {
namespace {

constexpr float kDefaultDpi = 96.0f;

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // Read once, when the driver first opens the display.
    if (settings.softwareRasterThreads > 0)
        setenv("LP_NUM_THREADS", std::to_string(settings.softwareRasterThreads).c_str(), 0);
    // No Window exists yet at this point, so a failure here does not run the destructor and its
    // matching quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    // The attributes must be set before the window is created, because SDL chooses the pixel
    // format then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // With two displays attached, 0 and 1 are accepted and 2 falls back to 0.
    const int display =
        settings.display >= 0 && settings.display < SDL_GetNumVideoDisplays() ? settings.display : 0;
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                         SDL_WINDOWPOS_CENTERED_DISPLAY(display), settings.width, settings.height, flags);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval belongs to the current context, which creating the context has just set.
    window->SetVsync(settings.vsync);
    return window;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    // SDL uses a refresh rate of 0 for an unknown one.
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void Window::SetVsync(bool wanted) {
    // Interval 1 is tried only when wanted; a refusal falls through to interval 0.
    vsyncActive_ = wanted && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsyncActive_) SDL_GL_SetSwapInterval(0);
}

// Either pointer may be null after a failed Open.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

std::pair<int, int> Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

float Window::dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Written as a negation so that a NaN density also takes the default.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0.0f))
        return kDefaultDpi;
    return dpi;
}

void Window::MakeContextCurrent() const {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() const {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::window
