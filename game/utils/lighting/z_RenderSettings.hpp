#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/utils/components/z_ObjectOnSceneReference.hpp"

// The scene-wide render settings (fog, ambient light, skybox, sun), captured and applied again.
class z_RenderSettings : public engine::Object {
public:
    z_RenderSettings() : engine::Object("z_RenderSettings") {}

    // Both throw std::logic_error without a skybox material (the scene's for Read, this asset's
    // for Apply), before anything is changed.
    void Read();
    void Apply();

    bool enableFog = true;
    engine::Color fogColor = engine::color::white;
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    std::shared_ptr<engine::Material> skybox;
    float skyboxExposure = 1.0f;
    float skyboxRotation = 0.0f;
    engine::Color ambientLight = engine::color::white;
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    float ambientIntensity = 1.0f;
    engine::Color ambientEquatorColor = engine::color::white;
    engine::Color ambientGroundColor = engine::color::white;
    engine::Color ambientSkyColor = engine::color::white;
    engine::Color subtractiveShadowColor = engine::color::black;
    z_ObjectOnSceneReference<engine::Light> sun;

    static constexpr const char* kExposure = "_Exposure";
    static constexpr const char* kRotation = "_Rotation";
};
