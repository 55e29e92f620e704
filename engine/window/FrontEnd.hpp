#pragma once

#include <memory>
#include <string>

#include "engine/gl/GlDevice.hpp"
#include "engine/input/Mouse.hpp"
#include "engine/render/Screen.hpp"
#include "engine/window/SdlInput.hpp"
#include "engine/window/Window.hpp"

namespace engine {
class App;
}

namespace engine::window {

// One app shown in a window: the window and its context, the OpenGL device the app draws through
// and SDL's input. Window sizes feed the app's screen; focus loss and minimising feed its focus
// and pause moments; the close button asks the run to end. Resolutions the game asks the screen
// for resize the window or make it full screen; the cursor follows the mouse's lock and visibility;
// web links open in the system browser.
class FrontEnd {
public:
    // Null with the reason when no window can be opened.
    static std::unique_ptr<FrontEnd> Open(App& app, const WindowSettings& settings, std::string& error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Handles every waiting SDL event.
    void PumpEvents();
    bool closeRequested() const { return closeRequested_; }
    // Shows the frame drawn.
    void Present();

    Window& window() { return *window_; }
    gl::GlDevice& device() { return *device_; }

private:
    FrontEnd(App& app, std::unique_ptr<Window> window);
    void Handle(const SDL_Event& event);
    void UpdateScreen();
    // A resolution the game asked the screen for, applied to the window.
    void ApplyResolution(int32_t width, int32_t height, FullScreenMode mode);
    void ApplyCursor();

    App& app_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<gl::GlDevice> device_;
    SdlInput input_;
    bool closeRequested_ = false;
    CursorLockMode appliedLock_ = CursorLockMode::None;
    bool appliedCursorVisible_ = true;
};

}  // namespace engine::window
