#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;

// A body model of one sex: the look the other players see, with its own animator.
class CustomizationPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    Player* PlayerOwner() const { return playerOwner_.get(); }
    void SetPlayerOwner(Player& owner) { playerOwner_ = engine::Ref<Player>(owner); }

private:
    engine::Ref<Player> playerOwner_;
};
