#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Material.hpp"

// Scrolls the main texture of its renderer's own material by `speed` per second.
class z_FxUvMover : public engine::Behaviour {
public:
    engine::Vector2 speed{0.0f};

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material_;
};
