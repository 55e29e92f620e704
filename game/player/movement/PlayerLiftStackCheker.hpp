#pragma once

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Colliders.hpp"

class Player;

// Frees a player stuck inside a lift: every few seconds of play its box is tested, and a lift's
// moving part inside it lifts the player 2 m.
class PlayerLiftStackCheker : public engine::Behaviour {
public:
    static constexpr float kCheckInterval = 5.0f;

    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<Player> _player;
    float _checkTimer = kCheckInterval;

protected:
    void Update() override;

private:
    void Check();
    std::array<engine::Collider*, 10> _colliders{};
};
