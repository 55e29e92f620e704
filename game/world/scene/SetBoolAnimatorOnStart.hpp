#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Animator;
}

// Sets a boolean of its object's animator when started and whenever enabled.
class SetBoolAnimatorOnStart : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::string key = "DovoAttack";
    bool value = true;

protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};
