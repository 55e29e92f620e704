#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/player/PlayerCameraControl.hpp"

// The player's body mover; movement comes with the player subsystem.
class FirstPersonController : public engine::Behaviour {
public:
    engine::Ref<::PlayerCameraControl> playerCameraControl;

    bool IsZipping() const { return isZipping_; }
    void SetIsZipping(bool zipping) { isZipping_ = zipping; }
    // Places the body at once, wherever it was.
    void WarpToPosition(const engine::Vector3& position) { transform().SetPosition(position); }
    engine::Vector3 GetPlayerRotation() const {
        return playerCameraControl ? playerCameraControl->GetPlayerRotation() : engine::Vector3{};
    }

private:
    bool isZipping_ = false;
};
