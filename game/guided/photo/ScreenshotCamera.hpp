#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture2D.hpp"

namespace Scripts::Utils {

// The off-screen camera of every picture of the world: a request gives the camera a pooled render
// texture; after its next render the pixels are read back and handed on, and the camera's object
// goes inactive again.
class ScreenshotCamera : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    using Picture = std::shared_ptr<engine::Texture2D>;
    static constexpr int32_t kDepthBits = 16;

    engine::Ref<engine::Camera> screenshotCamera;
    bool takeScreenshot = false;
    std::function<void(const Picture&)> _onSuccess;
    std::function<void()> _onFailed;

    // The caller has activated the camera's object. A later request replaces a pending one.
    ScreenshotCamera& TakeScreenshot(int32_t width, int32_t height,
                                     std::function<void(const Picture&)> onSuccess,
                                     std::function<void()> onFailed = {});
    // The "Player" layer (the local and remote player bodies) in or out of the camera's culling mask.
    ScreenshotCamera& AddPlayerCullingLayer();
    ScreenshotCamera& RemovePlayerCullingLayer();

    void OnPostRender() override;

private:
    void SetPlayerLayer(bool seen);
    void CleanUp();

    std::shared_ptr<engine::RenderTexture> _target;
};

}  // namespace Scripts::Utils
