#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Ray.hpp"

// A left click paints the interactable piece under the mouse in the chosen colour.
class Repainter : public engine::Behaviour {
public:
    static constexpr float kReach = 100.0f;

    std::vector<engine::Color> colors;
    int32_t indexColor = 0;

    // Paints the piece the ray hits on the layer "Interactions" within reach; false when none.
    bool PaintAlong(const engine::Ray& ray);

protected:
    void Update() override;
};
