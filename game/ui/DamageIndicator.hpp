#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

// The full-screen damage overlay.
class DamageIndicator : public engine::Behaviour {
public:
    void SetActiveAll(bool active) { gameObject().SetActive(active); }
};
