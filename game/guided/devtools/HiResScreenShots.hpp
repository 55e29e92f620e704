#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {
class Camera;
}

// Renders its camera once at a large size and writes the picture as a PNG under the persistent
// data folder's "screenshots", on its key or when asked.
class HiResScreenShots : public engine::Behaviour {
public:
    static constexpr int32_t kDepthBits = 24;

    int32_t resWidth = 2550;
    int32_t resHeight = 3300;
    engine::KeyCode key = engine::KeyCode::K;
    // Empty: the main camera.
    engine::Ref<engine::Camera> camera;

    // The written file's path; nothing when there is no camera or the file could not be written.
    std::optional<std::string> TakeHiResShot();
    // "<data folder>/screenshots/screen_<w>x<h>_<yyyy-MM-dd_HH-mm-ss>.png"
    static std::string ScreenShotName(int32_t width, int32_t height);

protected:
    void Update() override;
};
