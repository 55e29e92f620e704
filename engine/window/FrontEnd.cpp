/*
 * Joins one app to one SDL window. Open creates the window, and the constructor then builds the GL
 * device and installs the callbacks through which the app reaches the desktop: resolution, links,
 * clipboard, image picker and notifications. PumpEvents then carries cursor state out to SDL and
 * brings window events back as screen, focus, pause and close changes. Several callbacks capture
 * this object or its app, so the destructor takes them out again before the device and window go.
 */
#include "engine/window/FrontEnd.hpp"

#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GalleryPicker.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/MonitorPreference.hpp"
#include "engine/render/Screen.hpp"
#include "engine/services/notifications/LocalNotifications.hpp"
#include "engine/window/DesktopNotifications.hpp"
#include "engine/window/FileBrowser.hpp"
#include "engine/window/ImagePortal.hpp"
#include "engine/window/WebLinks.hpp"

namespace engine::window {
namespace {

// The window's graphics device, as device reports name it.
void TellGraphicsDevice(Application& application) {
    // glGetString returns null when it fails, for instance without a current context, and a
    // std::string must not be built from null.
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return value ? std::string(value) : std::string();
    };
    application.graphicsDeviceName = text(GL_RENDERER);
    application.graphicsDeviceVendor = text(GL_VENDOR);
    application.graphicsDeviceVersion = text(GL_VERSION);
}

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::Open(App& app, const WindowSettings& settings, std::string& error) {
    app.MakeCurrent();
    // The preferred monitor replaces the display in the caller's settings; the other settings pass
    // through unchanged.
    WindowSettings onDisplay = settings;
    onDisplay.display = PreferredMonitor();
    std::unique_ptr<Window> window = Window::Open(onDisplay, error);
    if (!window) return nullptr;
    return std::unique_ptr<FrontEnd>(new FrontEnd(app, std::move(window)));
}

// The context has to be current before the device is made and the GL strings are read. window_ is
// declared before input_, so it is already set when input_ takes its reference.
FrontEnd::FrontEnd(App& app, std::unique_ptr<Window> window)
    : app_(app), window_(std::move(window)), input_(*window_) {
    app_.MakeCurrent();
    window_->MakeContextCurrent();
    device_ = std::make_unique<gl::GlDevice>(app_, [this] { return window_->drawableSize(); });
    TellGraphicsDevice(app_.application());
    Screen::SetWindowRequest(
        [this](int32_t width, int32_t height, FullScreenMode mode) { ApplyResolution(width, height, mode); });
    app_.application().openURL = [](const std::string& url) { OpenWebLink(url); };
    app_.application().showFile = [](const std::string& path) { ShowFileInBrowser(path); };
    // A desktop has no share sheet: the text goes to the clipboard and the share completes.
    app_.application().shareTextAndImage = [&application = app_.application()](const std::string& text,
                                                                               const std::vector<uint8_t>&,
                                                                               std::function<void()> done) {
        // The text goes to both the app's own clipboard and the system's. The image bytes are
        // ignored, and done may be empty.
        application.CopyToClipboard(text);
        SDL_SetClipboardText(text.c_str());
        if (done) done();
    };
    Gallery().pickImage = PickImageThroughPortal;
    services::LocalNotifications::Get().SetBackEnd(
        std::make_unique<DesktopNotificationBackEnd>(app_.application().productName));
    UpdateScreen();
}

// Undoes the constructor's hooks with this app current, then gives the place back to the app that
// was current before, if there was one.
FrontEnd::~FrontEnd() {
    App* previous = App::CurrentOrNull();
    app_.MakeCurrent();
    Screen::SetWindowRequest(nullptr);
    app_.application().openURL = nullptr;
    app_.application().showFile = nullptr;
    app_.application().shareTextAndImage = nullptr;
    Gallery().pickImage = nullptr;
    services::LocalNotifications::Get().SetBackEnd(
        std::make_unique<services::RecordingNotificationBackEnd>());
    // The name returns to the value a fresh Application has, which need not be empty.
    app_.application().graphicsDeviceName = Application{}.graphicsDeviceName;
    app_.application().graphicsDeviceVendor.clear();
    app_.application().graphicsDeviceVersion.clear();
    if (previous) previous->MakeCurrent();
    // The device is released by hand while its context is current, because GL calls need one; the
    // window is destroyed after this body.
    window_->MakeContextCurrent();
    device_.reset();
}

// Width and height count only in Windowed mode. Full screen uses SDL's desktop kind, which keeps
// the monitor's mode: asking for 1280x720 on a 1920x1080 desktop leaves the desktop at 1920x1080.
void FrontEnd::ApplyResolution(int32_t width, int32_t height, FullScreenMode mode) {
    SDL_Window* window = window_->handle();
    const bool fullScreen = mode != FullScreenMode::Windowed && mode != FullScreenMode::MaximizedWindow;
    // Full screen is left first, so that the maximise or resize below acts on an ordinary window.
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (mode == FullScreenMode::MaximizedWindow) {
        SDL_MaximizeWindow(window);
    } else if (!fullScreen) {
        SDL_SetWindowSize(window, width, height);
    }
    UpdateScreen();
}

void FrontEnd::UpdateScreen() {
    App* previous = App::CurrentOrNull();
    app_.MakeCurrent();
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_->handle());
    const auto [width, height] = window_->drawableSize();
    // Fallback for when SDL can't tell the display or its mode: the drawable size at 60 Hz. SDL
    // reports a refresh rate of 0 when it is unknown, and that becomes 60 as well.
    Resolution native{width, height, 60};
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0)
        native = Resolution{mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
    Screen::SetWindow(native, width, height, window_->dpi());
    if (previous) previous->MakeCurrent();
}

void FrontEnd::PumpEvents() {
    app_.MakeCurrent();
    window_->MakeContextCurrent();
    ApplyCursor();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void FrontEnd::ApplyCursor() {
    const Mouse& mouse = InputDevices::Current().mouse;
    const CursorLockMode lock = mouse.lockState();
    // SDL is told only about changes. The applied values start as unlocked and visible, which is
    // also how SDL starts. Locked turns on relative motion, Confined grabs the window, and leaving
    // either mode switches its setting off.
    if (lock != appliedLock_) {
        appliedLock_ = lock;
        SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_->handle(), lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    if (mouse.cursorVisible() != appliedCursorVisible_) {
        appliedCursorVisible_ = mouse.cursorVisible();
        SDL_ShowCursor(appliedCursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

void FrontEnd::Handle(const SDL_Event& event) {
    // Input gets the first look; an event it reports as handled goes no further.
    if (input_.Handle(event)) return;
    // Tested before the window filter, because a quit event belongs to no window.
    if (event.type == SDL_QUIT) {
        closeRequested_ = true;
        return;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != window_->id()) return;
    switch (event.window.event) {
        // One resize can raise more than one of these events; repeating the update just sets the
        // same sizes again.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Comparing with the app's state first keeps a repeated event from raising a second
            // focus change. The pause cases below do the same.
            if (!app_.application().isFocused) app_.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (app_.application().isFocused) app_.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!app_.application().isPaused) app_.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so either event ends the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (app_.application().isPaused) app_.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        default:
            break;
    }
}

void FrontEnd::Present() {
    window_->Present();
}

}  // namespace engine::window
