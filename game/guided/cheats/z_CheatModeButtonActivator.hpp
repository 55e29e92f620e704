#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class SceneObject;
}

// Shows the cheat button exactly while cheat mode is on, checked each frame.
class z_CheatModeButtonActivator : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> button;

protected:
    void Update() override;
};
