#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Material.hpp"

// Scrolls a material's main texture offset by `speed` each second.
class z_ScrollMaterialOffset : public engine::Behaviour {
public:
    engine::Vector2 speed{0.0f, 0.0f};
    // Each frame's step takes the game time since start in place of the frame time.
    bool useGlobalTime = false;
    // Scroll the shared material, so every object using it scrolls, not the renderer's own copy.
    bool useSharedMaterial = false;
    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
    void Update() override;
};

// Swings its object's local Euler angles smoothly with game time, late in each frame.
class z_SmoothShaker : public engine::Behaviour {
public:
    float speed = 1.0f;
    engine::Vector2 offset{0.0f, 0.0f};
    engine::Vector2 amplitude{1.0f, 1.0f};
    engine::Vector2 scale{1.0f, 1.0f};
    engine::Vector3 xMask{0.0f, 0.0f, 0.0f};
    engine::Vector3 yMask{0.0f, 0.0f, 0.0f};
    engine::Vector3 zMask{0.0f, 0.0f, 0.0f};
    bool useStartRotation = false;
    engine::Vector3 startRotation{0.0f, 0.0f, 0.0f};

protected:
    void Awake() override;
    void LateUpdate() override;
};
