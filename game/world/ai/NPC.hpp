#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Transform;
}

// A character players talk to; the conversation camera follows its attach point.
class NPC : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pointConversationAttach;
};
