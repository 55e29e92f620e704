#pragma once

#include "engine/core/Object.hpp"
#include "game/world/ai/NPC.hpp"

namespace engine {
class Animator;
}

// The trader's captain: waves when the first player steps aboard and changes idle pose now and
// then.
class CaptainTradeDovoAI : public NPC {
public:
    static constexpr int32_t kIdlePoses = 3;

    engine::Ref<engine::Animator> animator;
    float minTimeInState = 4.0f;
    float maxTimeInState = 10.0f;
    float timerChangeIdleState = 0.0f;

    void WelcomeAnimation();
    void ResetTimerIdlePos();

protected:
    void OnEnable() override { ResetTimerIdlePos(); }
    void Update() override;
};
