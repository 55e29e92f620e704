/*
 * Captures and applies a scene's whole lighting look by running the render settings, the light
 * settings and the main camera's values in that order. The render settings go first in both
 * directions, and an exception in a later step leaves the earlier ones done.
 */
#include "game/utils/lighting/z_SceneLightingSettings.hpp"

#include <stdexcept>

#include "engine/core/Log.hpp"

engine::Light* z_SceneLightingSettings::light() {
    // An engaged reference decides alone: if it resolves to null, the sun is not tried.
    if (directionalLight) return directionalLight->Value();
    return renderSettings ? renderSettings->sun.Value() : nullptr;
}

void z_SceneLightingSettings::RequireAssets() const {
    if (!renderSettings || !lightSettings)
        throw std::logic_error("z_SceneLightingSettings: the render or light settings asset is missing");
}

engine::Light& z_SceneLightingSettings::RequireLight() {
    engine::Light* found = light();
    if (!found) throw std::logic_error("z_SceneLightingSettings: no light to read from or write to");
    return *found;
}

void z_SceneLightingSettings::Read() {
    RequireAssets();
    renderSettings->Read();
    // Follows the render settings' Read because the light may be their sun, which that call has
    // just refreshed.
    lightSettings->ReadFrom(RequireLight());
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::LogWarning("z_SceneLightingSettings.Read: the scene has no main camera");
        // The stored camera values stay as they were.
        return;
    }
    cameraClearFlags = camera->clearFlags();
    cameraBackgroundColor = camera->backgroundColor();
}

void z_SceneLightingSettings::Apply() {
    RequireAssets();
    renderSettings->Apply();
    lightSettings->WriteTo(RequireLight());
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::LogWarning("z_SceneLightingSettings.Apply: the scene has no main camera");
        return;
    }
    camera->SetClearFlags(cameraClearFlags);
    camera->SetBackgroundColor(cameraBackgroundColor);
}
