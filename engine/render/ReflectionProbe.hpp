#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };
enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };
enum class ReflectionProbeTimeSlicingMode { AllFacesAtOnce = 0, IndividualFaces = 1, NoTimeSlicing = 2 };
enum class ReflectionProbeClearFlags { Skybox = 1, SolidColor = 2 };

// Captures the surroundings of its object into a texture that reflective materials read. Headless,
// a render fills the texture from the background colour and is finished at once. A realtime probe
// renders when first enabled (OnAwake) or after every LateUpdate (EveryFrame); any probe renders on
// RenderProbe.
class ReflectionProbe : public Behaviour {
public:
    ReflectionProbeMode mode() const { return mode_; }
    void SetMode(ReflectionProbeMode mode) { mode_ = mode; }
    ReflectionProbeRefreshMode refreshMode() const { return refreshMode_; }
    void SetRefreshMode(ReflectionProbeRefreshMode mode) { refreshMode_ = mode; }
    ReflectionProbeTimeSlicingMode timeSlicingMode() const { return timeSlicingMode_; }
    void SetTimeSlicingMode(ReflectionProbeTimeSlicingMode mode) { timeSlicingMode_ = mode; }
    int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    // Side of the captured texture in pixels, kept within 16..2048.
    int32_t resolution() const { return resolution_; }
    void SetResolution(int32_t pixels);
    ReflectionProbeClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(ReflectionProbeClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    // Renders now; returns the render's id.
    int32_t RenderProbe();
    bool IsFinishedRendering(int32_t renderId) const { return renderId > 0 && renderId <= lastRenderId_; }
    // The captured texture; empty until the first render.
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsRealtimeWith(ReflectionProbeRefreshMode refresh) const {
        return mode_ == ReflectionProbeMode::Realtime && refreshMode_ == refresh;
    }

    ReflectionProbeMode mode_ = ReflectionProbeMode::Baked;
    ReflectionProbeRefreshMode refreshMode_ = ReflectionProbeRefreshMode::OnAwake;
    ReflectionProbeTimeSlicingMode timeSlicingMode_ = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;
    int32_t cullingMask_ = -1;
    int32_t resolution_ = 128;
    ReflectionProbeClearFlags clearFlags_ = ReflectionProbeClearFlags::Skybox;
    Color backgroundColor_{0.192f, 0.302f, 0.475f, 0.0f};
    std::shared_ptr<RenderTexture> texture_;
    int32_t lastRenderId_ = 0;
    bool renderedOnAwake_ = false;
};

}  // namespace engine
