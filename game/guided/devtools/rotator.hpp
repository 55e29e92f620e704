#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Transform;
}

// Each frame turns about its own forward axis to point at the cork, with a fixed quarter turn back.
class rotator : public engine::Behaviour {
public:
    static constexpr float kOffsetDegrees = -90.0f;

    engine::Ref<engine::Transform> cork;

protected:
    void Update() override;
};
