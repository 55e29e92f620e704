#pragma once

#include <cstdint>

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// The engine's quality settings. One per app; the target frame rate is the application's
// (Application::targetFrameRate).
struct QualitySettings {
    static QualitySettings& current();

    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 150.0f;
    // Multisample count: 0 (off), 2, 4 or 8.
    int32_t antiAliasing = 0;
    // Vertical blanks to wait per frame: 0 (none) to 4.
    int32_t vSyncCount = 0;
    // Highest level of detail used: 0 is the most detailed.
    int32_t maximumLODLevel = 0;
    float lodBias = 1.0f;
    // Mip levels skipped on every texture: 0 is full resolution.
    int32_t globalTextureMipmapLimit = 0;
};

}  // namespace engine
