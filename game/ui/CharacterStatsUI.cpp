#include "game/ui/CharacterStatsUI.hpp"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& bar, bool shown) {
    if (bar) bar->SetActive(shown);
}

}  // namespace

void CharacterStatsUI::UpdateView(const GameConfig& options) {
    SetShown(healthBar, true);
    SetShown(foodBar, options.HungryThirst);
    SetShown(waterBar, options.HungryThirst);
    SetShown(levelBar, !options.UnlockAllLevels);
}
