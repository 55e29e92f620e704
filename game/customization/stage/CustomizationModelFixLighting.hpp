#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"

namespace engine {
class Light;
}

// While the stage shows: the world's lights are off and the ambient colour is the stage's own.
class CustomizationModelFixLighting : public engine::Behaviour {
public:
    engine::Color ambientLightColor = engine::color::white;
    // The lights it switched off; present only while enabled.
    std::optional<std::vector<engine::Ref<engine::Light>>> lights;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
};
