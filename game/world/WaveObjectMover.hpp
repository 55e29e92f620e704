#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

// Rocks an object on the waves around its rest pose.
class WaveObjectMover : public engine::Behaviour {
public:
    engine::Vector3 restPosition{};
    engine::Quaternion restRotation = engine::kIdentityRotation;

    bool swayEnabled = false;

    // Records the rest pose and starts the motion.
    void InitWave();
    // Holds the object still, then back to the player's raft-sway setting.
    void DisableSway() { swayEnabled = false; }
    void RestoreSwayStatus();
};
