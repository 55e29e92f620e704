/*
 * Holds one light's values as public fields, so they can be captured from one light, edited, and
 * written to another. The object keeps no link to the light it was read from.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Light.hpp"

// The settings of one light, captured from a light and written back to one.
class z_LightSettings : public engine::Object {
public:
    z_LightSettings() : engine::Object("z_LightSettings") {}

    // Overwrites every field, so edits made before the call are lost.
    void ReadFrom(const engine::Light& light);
    // Sets the light's values in field order.
    void WriteTo(engine::Light& light) const;

    engine::LightType type = engine::LightType::Spot;
    float intensity = 1.0f;
    float bounceIntensity = 0.0f;
    float range = 10.0f;
    engine::Color color = engine::color::white;
    engine::LightShadows shadows = engine::LightShadows::None;
    float shadowStrength = 1.0f;
    engine::LightShadowResolution shadowResolution = engine::LightShadowResolution::Low;
    float shadowsBias = 0.0f;
    float shadowsNormalBias = 0.0f;
    float shadowsNearPlane = 0.0f;
    // Shared ownership keeps the texture alive while these settings refer to it, even if no light
    // uses it any more; the same holds for the flare.
    std::shared_ptr<engine::Texture> cookie;
    float cookieSize = 0.0f;
    std::shared_ptr<engine::Flare> flare;
    engine::LightRenderMode renderMode = engine::LightRenderMode::Auto;
    int32_t cullingMask = 0;
    float innerSpotAngle = 0.0f;
};
