#pragma once

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"

// The airplane's engine loop, heard from the player's side of the airplane.
class AirplaneSound : public engine::Behaviour {
public:
    static constexpr float kHearingDistance = 60.0f;

    engine::EventInstance engineLoopEvent;

    void OnStartMovement();
    void OnEndMove();
    // On the line from the airplane to the local player: at the player within 60 units, else
    // 60 units out from the airplane.
    void UpdateSoundPosition();

protected:
    void OnDisable() override;
    void OnDestroy() override;
};
