#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.hpp"

namespace engine {

class Camera;

// Pixels of a rectangle, rows from the bottom up.
struct PixelBlock {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<Color32> pixels;
};

// What draws the scene for real. Headless there is none: a camera then fills its target with its
// background colour. The window layer installs one for its app while its window lives.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Draws what the camera sees into its target texture (whose pixels it then holds) or the screen.
    virtual void DrawCamera(Camera& camera) = 0;
    // The screen's pixels drawn so far this frame (the last frame's between frames).
    virtual PixelBlock ReadScreen() = 0;

    // The current app's device; null when none.
    static RenderDevice* current();
    // Not owned: the device removes itself (SetCurrent(nullptr)) before it goes.
    static void SetCurrent(RenderDevice* device);
};

}  // namespace engine
