#pragma once

#include <memory>
#include <optional>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "game/utils/components/z_ObjectOnSceneReference.hpp"
#include "game/utils/lighting/z_LightSettings.hpp"
#include "game/utils/lighting/z_RenderSettings.hpp"

// A scene's lighting look: its render settings, its main light and the main camera's clear values.
class z_SceneLightingSettings : public engine::Object {
public:
    z_SceneLightingSettings() : engine::Object("z_SceneLightingSettings") {}

    // The light `directionalLight` refers to; without that reference object, the render
    // settings' sun. Null when the reference in use resolves to nothing.
    engine::Light* light();

    // Both throw std::logic_error without the two settings assets or without a light; the
    // camera step is skipped with a warning when the scene has no main camera.
    void Read();
    void Apply();

    std::optional<z_ObjectOnSceneReference<engine::Light>> directionalLight;
    engine::CameraClearFlags cameraClearFlags = engine::CameraClearFlags::Skybox;
    engine::Color cameraBackgroundColor = engine::color::black;
    std::shared_ptr<z_RenderSettings> renderSettings;
    std::shared_ptr<z_LightSettings> lightSettings;

private:
    void RequireAssets() const;
    engine::Light& RequireLight();
};
