#pragma once

#include <cstdint>

#include "engine/anim/Animator.hpp"
#include "engine/core/Enum.hpp"
#include "game/ui/hud/BaseIndicatorUI.hpp"

namespace Torvane::UI {

// The HUD's edge indicator of an attacking shark: yellow while one comes, red while it bites.
class SharkAttackIndicator : public BaseIndicatorUI {
public:
#define SHARK_ALARM_STAGES(X) \
    X(None, 0)                \
    X(YellowAlarm, 1)         \
    X(RedAlarm, 2)
    DRIFTWOOD_NESTED_ENUM(StageType, int32_t, SHARK_ALARM_STAGES)
#undef SHARK_ALARM_STAGES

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
