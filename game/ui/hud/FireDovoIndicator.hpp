#pragma once

#include "engine/core/Find.hpp"
#include "game/core/GameManager.hpp"
#include "game/saveload/BSIFireDovo.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/IndicatorController.hpp"

namespace Torvane::UI {

// The HUD's raft-fire indicator: remembers the largest fire on the raft and shows while one burns
// in play.
class FireDovoIndicator : public BaseIndicator {
public:
    FireDovoStage currentMostStage = FireDovoStage::None;

    // The scene's indicator, null when it has none.
    static FireDovoIndicator* Find() { return engine::FindObjectOfType<FireDovoIndicator>(true); }

    void OnSpawnedNewFire(FireDovoStage stage) {
        if (stage >= currentMostStage) currentMostStage = stage;
        OnStageFireChanged();
    }

    // A fire of the stage died: the largest of the fires left takes its place.
    void OnDieFire(FireDovoStage stage) {
        if (stage >= currentMostStage) currentMostStage = LargestFireLeft();
        OnStageFireChanged();
    }

    void OnStageFireChanged() {
        const GameManager* game = GameManager::Instance();
        SetIsActive(currentMostStage != FireDovoStage::None && game && game->InGame());
    }

private:
    static FireDovoStage LargestFireLeft() {
        FireDovoStage largest = FireDovoStage::None;
        const SaveLoadManager* saves = SaveLoadManager::Instance();
        if (!saves || !saves->SavingData.dovoFires) return largest;
        for (const BSIFireDovo& fire : *saves->SavingData.dovoFires)
            if (fire.currentModel && fire.currentModel->stageFire > largest)
                largest = fire.currentModel->stageFire;
        return largest;
    }
};

}  // namespace Torvane::UI
