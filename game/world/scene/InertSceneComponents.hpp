#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"

class WeatherManager;

// Scene components that hold their values and do nothing in play.

// The ground-height sampler's settings.
class GroundHeightManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture> texture;
    float pixelsPerUnit = 2.0f;
    float maxHeight = 64.0f;
    int32_t layerMask = 0;
};

class InitCamera : public engine::Behaviour {};

class weatherUpdater : public engine::Behaviour {
public:
    bool update = false;
    engine::Ref<WeatherManager> wm;
};

// The settings of the shore placement run by hand on a scene object.
class WaterShoreGenerator : public engine::Behaviour {
public:
    int32_t _count = 0;
    float _radius = 5.0f;
    float _beachOffset = 0.0f;
    std::string _template;
};

// The camera's post-processing; it removes itself when created, so none of it takes effect.
class KestrixGFXPostProcessing : public engine::Behaviour {
protected:
    void Awake() override;
};
