/*
 * Runs as a routine over several frames, because the probe has to render before its texture can
 * serve as the scene's reflection.
 */
#include "game/utils/scene/z_DarkSkyboxFix.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/ReflectionProbe.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/tasks/Waits.hpp"

namespace {

constexpr float kRemoveAfterSeconds = 1.0f;

}  // namespace

engine::Routine z_DarkSkyboxFix::Fix() {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // An existing custom reflection is kept, and this object then stays in the scene.
    if (settings.customReflection) co_return;
    auto& probe = gameObject().AddComponent<engine::ReflectionProbe>();
    // An empty mask leaves out objects on every layer, so only the sky is drawn.
    probe.SetCullingMask(0);
    probe.SetRefreshMode(engine::ReflectionProbeRefreshMode::ViaScripting);
    probe.SetMode(engine::ReflectionProbeMode::Realtime);
    probe.SetTimeSlicingMode(engine::ReflectionProbeTimeSlicingMode::NoTimeSlicing);
    settings.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
    co_await engine::WaitForNextFrame();
    // Headless there is no environment lighting to update; the probe is rendered alone.
    probe.RenderProbe();
    co_await engine::WaitForEndOfFrame();
    settings.customReflection = probe.texture();
    // Removes the whole object, including anything else attached to it.
    engine::Destroy(gameObject(), kRemoveAfterSeconds);
}
