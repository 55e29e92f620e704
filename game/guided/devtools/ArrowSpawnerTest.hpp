#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Ray.hpp"

class BowArrow;

// A left click fires an arrow from the pool along the main camera's ray through the mouse.
class ArrowSpawnerTest : public engine::Behaviour {
public:
    static constexpr float kImpulse = 20.0f;

    std::string arrowTemplate;

    // The fired arrow; null when the pool gives none with an arrow on it.
    BowArrow* FireAlong(const engine::Ray& ray);

protected:
    void Update() override;
};
