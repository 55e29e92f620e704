/*
 * Shows a new level and pays its stage's reward after closing. Init stores the stage and opens the
 * window; Button_Close closes it and starts RewardSequence, which flies the doubloon icons and
 * calls GetReward once they have landed.
 */
#include "game/pvp/results/PvPNewLevelPopup.hpp"

#include <memory>

#include "engine/tasks/Waits.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void PvPNewLevelPopup::Init(int32_t level, const PvPProgressionStage* levelStage,
                            std::function<void()> beforeClose) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::UI_PVP_MENU_ui_pvp_menu_levelup);
    if (LevelImage)
        if (const PvPProfileController* profile = PvPProfileController::Instance())
            LevelImage->SetSpriteName(profile->GetLevelIcon(level));
    actionBeforeClose = std::move(beforeClose);
    if (LevelText) LevelText->SetText(std::to_string(level));
    // A copy is kept because the reward is paid long after Init returns. A null stage becomes a
    // default one, whose zero amounts pay nothing.
    stage = levelStage ? *levelStage : PvPProgressionStage{};
    rewardPvPDoubloon = stage.RewardPvPDoubloon;
    if (PvPDoubloonsText) PvPDoubloonsText->SetText(std::to_string(rewardPvPDoubloon));
    if (PvPDoubloons) PvPDoubloons->SetActive(rewardPvPDoubloon > 0);
    // Levels 5, 10, 15 and so on show the big stack, the others the small one.
    const bool big = level % 5 == 0;
    if (PvPDoubloonsSmallStack) PvPDoubloonsSmallStack->SetActive(!big);
    if (PvPDoubloonsBigStack) PvPDoubloonsBigStack->SetActive(big);
    if (CloseButton) CloseButton->SetActive(true);
    OpenWindow();
}

void PvPNewLevelPopup::Button_Close() {
    // The stage's reward is granted once per opening.
    if (!isOpen()) return;
    if (CloseButton) CloseButton->SetActive(false);
    CloseWindow(actionBeforeClose);
    StartRoutine(RewardSequence());
}

engine::Routine PvPNewLevelPopup::RewardSequence() {
    co_await engine::WaitForSeconds(0.1f);
    // Shared ownership keeps the flag valid for both the end action and this routine, whichever
    // lasts longer.
    const auto landed = std::make_shared<bool>(false);
    // 50 doubloons fly as five icons worth 10 each. The division drops a remainder, but the payout
    // below uses the stage's full amount. If the fly-in cannot start, its end action runs at once
    // and the reward still follows.
    FlyItemDoubloon.Fly(kDoubloonIcons, rewardPvPDoubloon / kDoubloonIcons, transform(),
                        "event:/UI/PVP_MENU/ui_pvp_menu_gain_money", [landed] { *landed = true; });
    const auto flown = [landed] { return *landed; };
    co_await engine::WaitUntil(flown);
    stage.GetReward();
}
