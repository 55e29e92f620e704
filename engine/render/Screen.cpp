/*
 * Keeps the app's screen and display settings in one shared state that the static getters read.
 * Changes take one of two paths: without a window request they are written straight into the
 * state, while with one the new size is only asked for and arrives later through SetWindow. The
 * full-screen mode is stored at once on both paths. Display keeps one active flag per attached
 * display in the same state.
 */
#include "engine/render/Screen.hpp"

#include <algorithm>

#include "engine/core/App.hpp"

namespace engine {
namespace {

struct ScreenState {
    Resolution native{1920, 1080, 60};
    float dpi = 96.0f;
    int32_t width = 1920;
    int32_t height = 1080;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    // One flag per display; the main display at index 0 starts active, and no method here clears a
    // flag.
    std::vector<bool> displaysActive{true};
    Screen::WindowRequest windowRequest;
};

ScreenState& GetScreenState() {
    return AppStatic<ScreenState>::Get();
}

bool IsFullScreenMode(FullScreenMode mode) {
    // A maximized window still counts as windowed, so fullScreen() is false for it.
    return mode != FullScreenMode::Windowed && mode != FullScreenMode::MaximizedWindow;
}

}  // namespace

int32_t Screen::width() {
    return GetScreenState().width;
}
int32_t Screen::height() {
    return GetScreenState().height;
}
float Screen::dpi() {
    return GetScreenState().dpi;
}
Resolution Screen::currentResolution() {
    return GetScreenState().native;
}

std::vector<Resolution> Screen::resolutions() {
    const Resolution native = GetScreenState().native;
    static const Resolution kCommon[] = {{640, 480, 60},   {800, 600, 60},   {1024, 768, 60},
                                         {1280, 720, 60},  {1366, 768, 60},  {1600, 900, 60},
                                         {1920, 1080, 60}, {2560, 1440, 60}, {3840, 2160, 60}};
    std::vector<Resolution> modes;
    // Common modes must fit the native one in both directions. A native 1366x768 at 60 Hz yields
    // 640x480, 800x600, 1024x768 and 1280x720, and the native mode itself is appended after the
    // loop to stay last.
    for (Resolution mode : kCommon)
        if (mode.width <= native.width && mode.height <= native.height && mode != native) {
            // Listed modes run at the display's own rate, whatever the table says.
            mode.refreshRate = native.refreshRate;
            modes.push_back(mode);
        }
    modes.push_back(native);
    return modes;
}

bool Screen::fullScreen() {
    return IsFullScreenMode(GetScreenState().mode);
}
FullScreenMode Screen::fullScreenMode() {
    return GetScreenState().mode;
}
void Screen::SetFullScreen(bool fullScreen) {
    ScreenState& state = GetScreenState();
    state.mode = fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
    // The current size goes along unchanged, since only the mode is meant to switch. Without a
    // window the stored mode is the whole effect.
    if (state.windowRequest) state.windowRequest(state.width, state.height, state.mode);
}

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen, int32_t refreshRate) {
    SetResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed,
                  refreshRate);
}

void Screen::SetResolution(int32_t width, int32_t height, FullScreenMode mode, int32_t /*refreshRate*/) {
    // Refused before the state is touched, so a bad size leaves the mode as it was too.
    if (width < 1 || height < 1) {
        App::Current().log().Error("Screen resolution " + std::to_string(width) + "x" +
                                   std::to_string(height) + " refused: sizes must be at least 1 pixel");
        return;
    }
    ScreenState& state = GetScreenState();
    state.mode = mode;
    if (state.windowRequest) {
        // Width and height keep their old values here, because the window may settle on another
        // size. Whoever owns the window must report the result through SetWindow, or width() and
        // height() stay stale.
        state.windowRequest(width, height, mode);
        return;
    }
    state.width = width;
    state.height = height;
}

void Screen::SetWindowRequest(WindowRequest request) {
    GetScreenState().windowRequest = std::move(request);
}

int32_t Screen::sleepTimeout() {
    return GetScreenState().sleepTimeout;
}
void Screen::SetSleepTimeout(int32_t timeout) {
    GetScreenState().sleepTimeout = timeout;
}

void Screen::SetVirtualDisplay(Resolution native, float dpi) {
    ScreenState& state = GetScreenState();
    state.native = native;
    state.dpi = dpi;
    // The virtual window fills the display, so any size set earlier through SetResolution is
    // overwritten.
    state.width = native.width;
    state.height = native.height;
}

void Screen::SetWindow(Resolution native, int32_t width, int32_t height, float dpi) {
    ScreenState& state = GetScreenState();
    state.native = native;
    state.dpi = dpi;
    // A drawable size of 0 by 0 is stored as 1 by 1, keeping the same lower limit that
    // SetResolution enforces.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

Rect Screen::safeArea() {
    return Rect{0.0f, 0.0f, static_cast<float>(GetScreenState().width),
                static_cast<float>(GetScreenState().height)};
}

int32_t Display::displayCount() {
    return static_cast<int32_t>(GetScreenState().displaysActive.size());
}

bool Display::IsActive(int32_t index) {
    const auto& active = GetScreenState().displaysActive;
    // The range test must come first, as indexing the vector outside its size is undefined; an
    // unknown display reads as inactive.
    return index >= 0 && index < static_cast<int32_t>(active.size()) && active[static_cast<size_t>(index)];
}

void Display::Activate(int32_t index) {
    auto& active = GetScreenState().displaysActive;
    if (index < 0 || index >= static_cast<int32_t>(active.size())) {
        App::Current().log().Error("Display " + std::to_string(index) + " does not exist; " +
                                   std::to_string(active.size()) + " attached");
        return;
    }
    active[static_cast<size_t>(index)] = true;
}

void Display::SetVirtualDisplayCount(int32_t count) {
    // At least the main display remains, even for a count of 0 or less. Growing keeps the existing
    // flags and adds inactive displays; shrinking drops flags, so a display that is removed and
    // added again comes back inactive.
    GetScreenState().displaysActive.resize(static_cast<size_t>(std::max(count, 1)), false);
}

}  // namespace engine
