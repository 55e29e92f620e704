/*
 * Runs one capture at a time. `TakeScreenshot` stores the callbacks and points the camera at a
 * pooled target, `OnPostRender` reads the pixels and calls back, and `CleanUp` returns the target
 * and switches the object off. `takeScreenshot` is true while a request waits for its render.
 */
#include "game/guided/photo/ScreenshotCamera.hpp"

#include <exception>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Texture.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace Scripts::Utils {

ScreenshotCamera& ScreenshotCamera::TakeScreenshot(int32_t width, int32_t height,
                                                   std::function<void(const Picture&)> onSuccess,
                                                   std::function<void()> onFailed) {
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
    // A replaced request gives its target back here; its callbacks were overwritten above, so
    // neither of them runs.
    if (_target) engine::RenderTexture::ReleaseTemporary(_target);
    _target = engine::RenderTexture::GetTemporary(width, height, kDepthBits);
    if (screenshotCamera) screenshotCamera->SetTargetTexture(_target);
    takeScreenshot = _target != nullptr;
    return *this;
}

ScreenshotCamera& ScreenshotCamera::AddPlayerCullingLayer() {
    SetPlayerLayer(true);
    return *this;
}

ScreenshotCamera& ScreenshotCamera::RemovePlayerCullingLayer() {
    SetPlayerLayer(false);
    return *this;
}

void ScreenshotCamera::SetPlayerLayer(bool seen) {
    if (!screenshotCamera) return;
    const auto bit = static_cast<uint32_t>(z_Layers::lmPlayer);
    const uint32_t mask = static_cast<uint32_t>(screenshotCamera->cullingMask());
    // `lmPlayer` is used as a bit mask, not as a layer index, and the other layers keep their
    // state: clearing 0100 from 1101 leaves 1001.
    screenshotCamera->SetCullingMask(static_cast<int32_t>(seen ? mask | bit : mask & ~bit));
}

void ScreenshotCamera::OnPostRender() {
    if (!takeScreenshot) return;
    takeScreenshot = false;
    std::exception_ptr failed;
    try {
        const std::shared_ptr<engine::RenderTexture> target = _target;
        auto picture = std::make_shared<engine::Texture2D>(target->width(), target->height(),
                                                           engine::TextureFormat::ARGB32, false);
        picture->ReadPixels(engine::Rect{0.0f, 0.0f, static_cast<float>(target->width()),
                                         static_cast<float>(target->height())},
                            0, 0);
        picture->Apply();
        // A throw from this callback lands in the same handler as a failed read, so one request
        // can run both callbacks.
        if (_onSuccess) _onSuccess(picture);
    } catch (const std::exception& error) {
        engine::LogError(std::string("A picture could not be handed on: ") + error.what(), &gameObject());
        try {
            if (_onFailed) _onFailed();
        } catch (...) {
            // Held back until after `CleanUp`, so the target is released and the object goes
            // inactive even when the failure callback throws.
            failed = std::current_exception();
        }
    }
    CleanUp();
    if (failed) std::rethrow_exception(failed);
}

void ScreenshotCamera::CleanUp() {
    if (_target) engine::RenderTexture::ReleaseTemporary(_target);
    _target.reset();
    if (screenshotCamera) screenshotCamera->SetTargetTexture(nullptr);
    gameObject().SetActive(false);
}

}  // namespace Scripts::Utils
