/*
 * Fire events keep currentMostStage up to date, and OnStageFireChanged turns it into an icon and
 * visibility. Nothing here polls: the display changes only when one of these methods is called.
 * The comparisons rely on FireDovoStage values growing with the size of the fire.
 */
#include "game/ui/hud/FireDovoIndicator.hpp"

#include "engine/core/Find.hpp"
#include "game/core/GameManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::UI {

FireDovoIndicator* FireDovoIndicator::Find() {
    return engine::FindObjectOfType<FireDovoIndicator>(true);
}

void FireDovoIndicator::OnSpawnedNewFire(FireDovoStage fireDovoStage) {
    if (fireDovoStage >= currentMostStage) currentMostStage = fireDovoStage;
    OnStageFireChanged();
}

void FireDovoIndicator::OnDieFire(FireDovoStage fireDiedStage) {
    // A fire smaller than the remembered one cannot change the maximum, so the records are
    // searched only when one of the largest stage dies.
    if (fireDiedStage >= currentMostStage) {
        // The search reads the saved records, so the dead fire must no longer count there when
        // this is called, or it would be found again.
        currentMostStage = GetMostStageFire();
        if (currentMostStage == FireDovoStage::None) StatsManager::AddStat(StatisticsId::FireExtinguish, 1);
    }
    OnStageFireChanged();
}

void FireDovoIndicator::OnStageFireChanged() {
    const GameManager* game = GameManager::Instance();
    // Hiding outside play keeps currentMostStage, so a later call in play can show the icon again.
    if (currentMostStage == FireDovoStage::None || !game || !game->InGame()) {
        SetIsActive(false);
        return;
    }
    if (fireIndicator) {
        const std::string& sprite = currentMostStage == FireDovoStage::Small    ? fireSmallSprite
                                    : currentMostStage == FireDovoStage::Medium ? fireMediumSprite
                                                                                : fireLargeSprite;
        fireIndicator->SetSpriteName(sprite);
    }
    SetIsActive(true);
}

FireDovoStage FireDovoIndicator::GetMostStageFire() {
    FireDovoStage largest = FireDovoStage::None;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !saves->SavingData.dovoFires) return largest;
    for (const BSIFireDovo& fire : *saves->SavingData.dovoFires) {
        if (!fire.currentModel || !saves->GetBuildingWithID(fire.idBuilding)) continue;
        // No larger stage is looked for after Big, so the search ends early.
        if (fire.currentModel->stageFire == FireDovoStage::Big) return FireDovoStage::Big;
        if (fire.currentModel->stageFire > largest) largest = fire.currentModel->stageFire;
    }
    return largest;
}

}  // namespace Torvane::UI
