#pragma once

#include <cstdint>

#include "engine/anim/Animator.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/hud/BaseIndicator.hpp"

namespace Torvane::UI {

// The HUD's edge indicator of an attacking shark: yellow while one comes, red while it bites.
class SharkAttackIndicator : public BaseIndicator {
public:
#define SHARK_ALARM_STAGES(X) \
    X(None, 0)                \
    X(YellowAlarm, 1)         \
    X(RedAlarm, 2)
    DRIFTWOOD_NESTED_ENUM(StageType, int32_t, SHARK_ALARM_STAGES)
#undef SHARK_ALARM_STAGES

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> target;

    StageType AlarmStage() const {
        return _alarmStage;
    }
    // RedAlarm plays the animator's state "Step2".
    void SetAlarmStage(StageType stage) {
        _alarmStage = stage;
        if (stage == StageType::RedAlarm) PlayAttackingNow();
    }
    void PlayAttackingNow() {
        if (animator) animator->Play("Step2");
    }

private:
    StageType _alarmStage = StageType::None;
};

}  // namespace Torvane::UI
