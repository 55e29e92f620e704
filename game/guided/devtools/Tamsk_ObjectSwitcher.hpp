#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {
class SceneObject;
}

// Its key shows `object_A` or `object_B` in turn, when both exist.
class Tamsk_ObjectSwitcher : public engine::Behaviour {
public:
    engine::KeyCode keyToSwitch = engine::KeyCode::None;
    engine::Ref<engine::SceneObject> object_A;
    engine::Ref<engine::SceneObject> object_B;
    // True while `object_A` is the one shown.
    bool toggle = false;

protected:
    void Update() override;
};
