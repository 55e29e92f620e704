#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

class Player;

// Turns the pause camera slowly round the raft; when the local player spawns it moves over the
// body, at height 2.
class CameraOrbit : public engine::Behaviour {
public:
    bool IgnorePlayerSpawn = false;
    float speed = 0.1f;  // degrees per frame
    engine::Vector3 dir{0.0f, 1.0f, 0.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerSpawn(Player& player);
    bool subscribed_ = false;
};
