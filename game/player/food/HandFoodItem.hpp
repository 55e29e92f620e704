#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;

// A food or healing item shown in the player's hand while it is eaten or used.
class HandFoodItem : public engine::Behaviour {
public:
    engine::Ref<::Player> owner;
};
