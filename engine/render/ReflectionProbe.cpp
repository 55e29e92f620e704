/*
 * Renders a probe by filling a square texture, on enable, every frame or on request.
 */
#include "engine/render/ReflectionProbe.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace engine {
namespace {

constexpr int32_t kProbeDepthBits = 16;

}  // namespace

void ReflectionProbe::SetResolution(int32_t pixels) {
    resolution_ = std::clamp(pixels, 16, 2048);
}

int32_t ReflectionProbe::RenderProbe() {
    // The texture is square, so its width alone shows a resolution change.
    if (!texture_ || texture_->width() != resolution_)
        texture_ = std::make_shared<RenderTexture>(resolution_, resolution_, kProbeDepthBits);
    texture_->SetName(gameObject().name() + " reflection");
    texture_->Fill(ToColor32(backgroundColor_));
    // Ids start at 1, so 0 never counts as finished.
    return ++lastRenderId_;
}

void ReflectionProbe::OnEnable() {
    // The flag is set only by a real render, so a probe switched to this mode later still gets
    // one.
    if (renderedOnAwake_ || !IsRealtimeWith(ReflectionProbeRefreshMode::OnAwake)) return;
    renderedOnAwake_ = true;
    RenderProbe();
}

void ReflectionProbe::LateUpdate() {
    if (IsRealtimeWith(ReflectionProbeRefreshMode::EveryFrame)) RenderProbe();
}

}  // namespace engine
