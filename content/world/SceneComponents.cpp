/*
 * Attaches the helper components of the main camera and of the world scene. The world part hangs
 * everything on the weather manager's object or its children, so the sky dome should already be
 * there when it is called.
 */
#include "content/world/SceneComponents.hpp"

#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/utils/scene/z_DarkSkyboxFix.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/scene/CamCullingMatrix.hpp"
#include "game/world/scene/CameraReplacementShader.hpp"
#include "game/world/scene/InertSceneComponents.hpp"
#include "game/world/scene/ShadowDistance.hpp"
#include "game/world/sky/SkyDome.hpp"

namespace content {
namespace {

constexpr float kOcclusionDepth = 60.0f;

// A camera looking down from above the sky dome that draws the rain blockers with the depth shader.
void AddRainOcclusionCamera(engine::Transform& dome) {
    engine::SceneObject& object = engine::SceneObject::Create("RainOcclusionCamera", &dome);
    object.SetActive(false);  // the shader is taken when it comes on
    // Pitched by 90 degrees to face straight down; the far plane then limits how deep below the
    // dome blockers are drawn, to 60 units.
    object.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetCullingMask(z_Layers::lmRainBlocker);
    camera.SetFarClipPlane(kOcclusionDepth);
    camera.SetDepth(-1.0f);
    auto& replacement = object.AddComponent<CameraReplacementShader>();
    replacement.shader = "Weather/RainOcclusionDepth";
    replacement.camera = camera;
    replacement.material = std::make_shared<engine::Material>("Standard");
    replacement.material->SetShaderName("Weather/RainOcclusion");
    // Switched on only after shader, camera and material are assigned, since the component reads
    // them on activation.
    object.SetActive(true);
}

}  // namespace

void AddMainCameraComponents(engine::Camera& camera) {
    engine::SceneObject& object = camera.gameObject();
    object.AddComponent<CamCullingMatrix>()._camera = camera;
    object.AddComponent<KestrixGFXPostProcessing>();
    object.AddComponent<InitCamera>();
}

void AddWorldSceneComponents(WeatherManager& weather) {
    engine::SceneObject& root = weather.gameObject();
    root.AddComponent<ShadowDistance>();
    root.AddComponent<weatherUpdater>().wm = weather;
    root.AddComponent<GroundHeightManager>().layerMask = z_Layers::lmDovo;
    // The search includes inactive children, so a dome that is still switched off is found too.
    // With no dome the rain occlusion camera is simply not made.
    if (auto* dome = root.GetComponentInChildren<SkyDome>(true)) AddRainOcclusionCamera(dome->transform());
    engine::SceneObject::Create("DarkSkyboxFix", &root.transform()).AddComponent<z_DarkSkyboxFix>();
}

}  // namespace content
