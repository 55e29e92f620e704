#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

class Player;

// On each player object: when the local player's object goes away (not while the application
// quits) the pause rig takes over from the player camera.
class DisablePlayerScript : public engine::Behaviour {
public:
    // Raised with the local player when its object is disabled.
    static engine::Event<Player&>& OnPlayerDisabled();

    bool isQuitting = false;
    bool isMine = true;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnApplicationQuit() override { isQuitting = true; }
};
