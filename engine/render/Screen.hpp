#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Rect.hpp"

namespace engine {

struct Resolution {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

namespace SleepTimeout {
inline constexpr int32_t NeverSleep = -1;
inline constexpr int32_t SystemSetting = -2;
}  // namespace SleepTimeout

// The app's screen. Headless, it is a virtual display whose native mode tests can choose; a
// resolution change takes effect at once. With a window, a resolution change goes to the window,
// which reports the size it took.
class Screen {
public:
    // Size of the game's window (or full-screen surface) in pixels.
    static int32_t width();
    static int32_t height();
    static float dpi();
    // The display's native mode.
    static Resolution currentResolution();
    // The modes the display offers, smallest first.
    static std::vector<Resolution> resolutions();
    static bool fullScreen();
    static FullScreenMode fullScreenMode();
    static void SetFullScreen(bool fullScreen);

    // Sizes below 1 pixel are refused with a logged error.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen, int32_t refreshRate = 0);
    static void SetResolution(int32_t width, int32_t height, FullScreenMode mode, int32_t refreshRate = 0);

    static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t timeout);

    // Headless set-up: the virtual display's native mode and density; the window takes that size.
    static void SetVirtualDisplay(Resolution native, float dpi = 96.0f);
    // Window set-up: the display's native mode and density and the window's drawable size, which
    // resizes and full-screen switches of the window change.
    static void SetWindow(Resolution native, int32_t width, int32_t height, float dpi);

    // Window set-up: what resolution changes ask of the window (empty: none; changes take effect at once).
    using WindowRequest = std::function<void(int32_t width, int32_t height, FullScreenMode mode)>;
    static void SetWindowRequest(WindowRequest request);

    // The part of the screen nothing covers: the whole window on a desktop.
    static Rect safeArea();
};

// The displays attached; the first is the main one and is always active.
class Display {
public:
    static int32_t displayCount();
    static bool IsActive(int32_t index);
    // Activates a secondary display; an index outside the displays is logged and ignored.
    static void Activate(int32_t index);
    // Headless set-up: how many displays are attached.
    static void SetVirtualDisplayCount(int32_t count);
};

}  // namespace engine
