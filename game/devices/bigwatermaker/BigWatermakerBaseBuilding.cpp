/*
 * Connects the water maker's model to its building piece: it finds the model, moves its state to
 * and from the save record, and controls its sounds. The pause subscription lasts from OnEnable to
 * OnDisable, so a disabled piece gets no pause events. Sounds are stopped both on deactivation and
 * on travel, but only deactivation also clears the model's state.
 */
#include "game/devices/bigwatermaker/BigWatermakerBaseBuilding.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace Torvane::Building {

void BigWatermakerBaseBuilding::Fill() {
    PoolingPiece::Fill();
    WaterMaker = GetComponentInChildren<BigWatermaker>(true);
}

void BigWatermakerBaseBuilding::OnEnable() {
    PoolingPiece::OnEnable();
    GameManager::GamePauseChanged().Subscribe(this, &BigWatermakerBaseBuilding::OnGamePauseChanged);
}

void BigWatermakerBaseBuilding::OnDisable() {
    // Must match the subscription in OnEnable; otherwise the event would keep calling a disabled
    // piece.
    GameManager::GamePauseChanged().UnsubscribeOwner(this);
    PoolingPiece::OnDisable();
}

void BigWatermakerBaseBuilding::OnGamePauseChanged(bool paused) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && WaterMaker) audio->SetPausedAll(WaterMaker->gameObject(), paused);
}

void BigWatermakerBaseBuilding::DisableMusic() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && WaterMaker) audio->StopAll(WaterMaker->gameObject(), engine::StopMode::Immediate);
}

void BigWatermakerBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    DisableMusic();
    if (WaterMaker) WaterMaker->Reset();
}

void BigWatermakerBaseBuilding::OnTravelIsland() {
    PoolingPiece::OnTravelIsland();
    DisableMusic();
}

void BigWatermakerBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // The cast gives null for a record of another kind, and the model then keeps its state.
    const auto* own = dynamic_cast<const SBIBigWatermaker*>(&record);
    if (own && WaterMaker) WaterMaker->Load(*own);
}

void BigWatermakerBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIBigWatermaker*>(&record); own && WaterMaker) WaterMaker->WriteTo(*own);
}

void BigWatermakerBaseBuilding::FillOwnFields(SBIBigWatermaker& record) {
    if (!WaterMaker) return;
    // Shares WriteTo with WriteSavingData, so both fill the same fields; only the bottle count
    // differs afterwards.
    WaterMaker->WriteTo(record);
    record.bottleCount = 0;  // a new record starts without bottles; the next refresh counts them
}

}  // namespace Torvane::Building
