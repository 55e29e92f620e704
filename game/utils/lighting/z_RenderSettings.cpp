/*
 * Moves the scene-wide render settings between the engine's current settings and this object's
 * fields. Both directions go through the skybox material as well, because exposure and rotation
 * are properties of the material and not of the scene settings. That is why each method checks for
 * a skybox first.
 */
#include "game/utils/lighting/z_RenderSettings.hpp"

#include <stdexcept>

void z_RenderSettings::Read() {
    const engine::RenderSettings& scene = engine::RenderSettings::current();
    if (!scene.skybox) throw std::logic_error("z_RenderSettings.Read: the scene has no skybox material");
    enableFog = scene.fog;
    fogColor = scene.fogColor;
    fogMode = scene.fogMode;
    fogStartDistance = scene.fogStartDistance;
    fogEndDistance = scene.fogEndDistance;
    ambientMode = scene.ambientMode;
    ambientLight = scene.ambientLight;
    ambientIntensity = scene.ambientIntensity;
    ambientEquatorColor = scene.ambientEquatorColor;
    ambientGroundColor = scene.ambientGroundColor;
    ambientSkyColor = scene.ambientSkyColor;
    subtractiveShadowColor = scene.subtractiveShadowColor;
    skybox = scene.skybox;
    skyboxExposure = skybox->GetFloat(kExposure);
    skyboxRotation = skybox->GetFloat(kRotation);
    // The scene's sun is kept as a scene reference, which Apply resolves again through Value().
    sun = z_ObjectOnSceneReference<engine::Light>(scene.sun.get());
}

void z_RenderSettings::Apply() {
    if (!skybox) throw std::logic_error("z_RenderSettings.Apply: the settings have no skybox material");
    engine::RenderSettings& scene = engine::RenderSettings::current();
    scene.fog = enableFog;
    scene.fogColor = fogColor;
    scene.fogMode = fogMode;
    scene.fogStartDistance = fogStartDistance;
    scene.fogEndDistance = fogEndDistance;
    scene.ambientLight = ambientLight;
    // Must come before the two SetFloat calls, which go through scene.skybox and would otherwise
    // change the material the scene had before. The scene and these settings share the material
    // from here on, so the floats are written into that shared object.
    scene.skybox = skybox;
    scene.skybox->SetFloat(kExposure, skyboxExposure);
    scene.skybox->SetFloat(kRotation, skyboxRotation);
    scene.ambientMode = ambientMode;
    scene.ambientIntensity = ambientIntensity;
    scene.ambientEquatorColor = ambientEquatorColor;
    scene.ambientGroundColor = ambientGroundColor;
    scene.ambientSkyColor = ambientSkyColor;
    scene.subtractiveShadowColor = subtractiveShadowColor;
    scene.sun = sun.Value();
}
