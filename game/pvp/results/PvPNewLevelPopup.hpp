#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/profile/PvPProgressionStage.hpp"
#include "game/pvp/results/FlyItemUIData.hpp"
#include "game/ui/WindowPopup.hpp"

// A new PvP level: its icon and the doubloons of its stage, which fly in and are granted when the
// player closes the popup.
class PvPNewLevelPopup : public WindowPopup {
public:
    static constexpr int32_t kDoubloonIcons = 5;

    engine::Ref<engine::SceneObject> CloseButton;
    engine::Ref<engine::ui::Image> LevelImage;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Text> PvPDoubloonsText;
    engine::Ref<engine::SceneObject> PvPDoubloons;
    engine::Ref<engine::SceneObject> PvPDoubloonsSmallStack;
    engine::Ref<engine::SceneObject> PvPDoubloonsBigStack;
    FlyItemUIData FlyItemDoubloon;

    std::function<void()> actionBeforeClose;
    PvPProgressionStage stage;
    int32_t rewardPvPDoubloon = 0;

    // A level without a stage gives nothing.
    void Init(int32_t level, const PvPProgressionStage* levelStage, std::function<void()> beforeClose);
    void Button_Close();

private:
    engine::Routine RewardSequence();
};
