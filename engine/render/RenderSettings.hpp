#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };

// The scene-wide look: fog, ambient light, the sky, the sun and the default reflection. One per
// app, for the scenes it shows.
struct RenderSettings {
    static RenderSettings& current();

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float fogDensity = 0.01f;

    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};

    std::shared_ptr<Material> skybox;
    // The directional light that stands for the sun; absent when none or destroyed.
    Ref<Light> sun;

    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    std::shared_ptr<Texture> customReflection;
    float reflectionIntensity = 1.0f;
};

}  // namespace engine
