#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

// The local player's camera controller.
class PlayerCameraControl : public engine::Behaviour {
public:
    void SetActive(bool active) { gameObject().SetActive(active); }
};
