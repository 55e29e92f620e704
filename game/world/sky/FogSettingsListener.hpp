#pragma once

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"

// Switches the fog by the player's setting while enabled, and sets its range for the scene: far
// on the first Christmas island, close everywhere else.
class FogSettingsListener : public engine::Behaviour {
public:
    static constexpr float kFogStart = 15.0f;
    static constexpr float kFogEnd = 50.0f;
    static constexpr float kChristmasFogStart = 50.0f;
    static constexpr float kChristmasFogEnd = 255.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine SetRangeWhenIslandKnown();
};
