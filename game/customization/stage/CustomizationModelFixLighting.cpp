/*
 * Switches off the active lights outside its own hierarchy on enable, sets the ambient colour each
 * frame, and relights those same lights on disable.
 */
#include "game/customization/stage/CustomizationModelFixLighting.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"

void CustomizationModelFixLighting::OnEnable() {
    lights.emplace();
    for (engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
        // Lights already off are not recorded, so OnDisable does not turn them on by mistake.
        if (!light->isActiveAndEnabled() || light->transform().IsChildOf(transform())) continue;
        light->SetEnabled(false);
        lights->emplace_back(*light);
    }
}

void CustomizationModelFixLighting::LateUpdate() {
    engine::RenderSettings::current().ambientLight = ambientLightColor;
}

void CustomizationModelFixLighting::OnDisable() {
    if (lights)
        for (const auto& light : *lights)
            if (light) light->SetEnabled(true);
    lights.reset();
}
