#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/ui/WindowPopup.hpp"

// The match's clock, the two scores, the mode's target for a moment and who carries a flag. Any
// text or indicator may be absent.
class PvPScorePanel : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> TimerText;
    engine::Ref<engine::ui::Text> MyScoreText;
    engine::Ref<engine::ui::Text> EnemyScoreText;
    std::vector<engine::Ref<engine::SceneObject>> DMTitles;
    std::vector<engine::Ref<engine::SceneObject>> TDMTitles;
    engine::Ref<engine::ui::Text> TargetText;
    engine::Ref<engine::SceneObject> TargetBG;
    engine::Ref<engine::SceneObject> MyFlag;
    engine::Ref<engine::SceneObject> EnemyFlag;
    // Seconds the target stays on show.
    static constexpr float kTargetShowTime = 2.0f;

    // A target above 0 shows the mode's target text for a while; the panel opens.
    void Init(PvPMode mode, int32_t target);
    // The flag of that team was taken: the own one when it is the local team's.
    void OnFlagCaptured(int32_t teamId);
    void OnFlagDropped(int32_t teamId);

    // Remaining seconds as "mm:ss" (none below 0).
    static std::string FormatTime(int32_t seconds);

protected:
    void Update() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine HideTargetLater();
    engine::Routine Timer();
    engine::Ref<engine::SceneObject> FlagOf(int32_t teamId) const;

    engine::RoutineHandle targetHide_;
    engine::RoutineHandle timer_;
};
