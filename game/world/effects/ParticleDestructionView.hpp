#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "game/world/effects/BuildingDestructionType.hpp"

// The box of a building piece over which its build, repaint and destruction bursts are emitted.
class ParticleDestructionView : public engine::Behaviour {
public:
    engine::Vector3 offsetRotation{0.0f};
    BuildingDestructionType particleType = BuildingDestructionType::Dust;
    engine::Vector3 position{0.0f};
    engine::Vector3 scale{1.0f};
};
