/*
 * Each call shows one label and hides the others, skipping unset references. The time and the
 * recipes gain opacity per call and lose it when hidden, so the chosen call must be repeated every
 * frame.
 */
#include "game/ui/hud/EnvironmentTextController.hpp"

void EnvironmentTextController::ShowTime() {
    if (CycleTimeUi) CycleTimeUi->Show();
    if (ChestNameUiText) ChestNameUiText->Hide();
    if (SmelterReceiptsText) SmelterReceiptsText->Hide();
}

void EnvironmentTextController::ShowChestName(const std::string& name) {
    if (ChestNameUiText) ChestNameUiText->ShowName(name);
    if (CycleTimeUi) CycleTimeUi->Hide();
    if (SmelterReceiptsText) SmelterReceiptsText->Hide();
}

void EnvironmentTextController::ShowSmelterReceipts() {
    if (SmelterReceiptsText) SmelterReceiptsText->Show();
    if (ChestNameUiText) ChestNameUiText->Hide();
    if (CycleTimeUi) CycleTimeUi->Hide();
}
