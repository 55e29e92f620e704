#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

// An edge indicator of the HUD.
class BaseIndicator : public engine::Behaviour {
public:
    bool IsActive() const { return gameObject().activeSelf(); }
    void SetIsActive(bool active) { gameObject().SetActive(active); }
};
