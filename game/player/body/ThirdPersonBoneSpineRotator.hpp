#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;

// Bends the third-person spine with the view pitch, within a limit.
class ThirdPersonBoneSpineRotator : public engine::Behaviour {
public:
    float AngleLimit = 45.0f;
    engine::Ref<::Player> playerOwner;

    void SetPlayerOwner(::Player& player) { playerOwner = player; }

protected:
    void LateUpdate() override;
};
