#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// The bones of a character model that photo mode turns: the head, whose parent is the neck.
class z_CharacterBonesList : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> head;
};
