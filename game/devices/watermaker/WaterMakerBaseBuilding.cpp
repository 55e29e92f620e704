/*
 * Ties a water maker's model to the life of its building piece. Each override calls the
 * PoolingPiece version and adds what the model needs: silence and a reset on deactivation, silence
 * on travel, a turned build blocker on placing. Saving and loading pass straight through to the
 * model's WriteTo and Load. A piece without a model skips the model's part.
 */
#include "game/devices/watermaker/WaterMakerBaseBuilding.hpp"

#include "engine/core/Transform.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/TutorialManager.hpp"

namespace Torvane::Building {

void WaterMakerBaseBuilding::OnEnable() {
    PoolingPiece::OnEnable();
    // Paired with the unsubscribe in OnDisable, so a disabled piece no longer receives pause
    // changes.
    GameManager::GamePauseChanged().Subscribe(this, &WaterMakerBaseBuilding::OnGamePauseChanged);
}

void WaterMakerBaseBuilding::OnDisable() {
    GameManager::GamePauseChanged().UnsubscribeOwner(this);
    PoolingPiece::OnDisable();
}

void WaterMakerBaseBuilding::OnGamePauseChanged(bool paused) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && model) audio->SetPausedAll(model->gameObject(), paused);
}

void WaterMakerBaseBuilding::DisableMusic() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && model) audio->StopAll(model->gameObject(), engine::StopMode::Immediate);
}

void WaterMakerBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    DisableMusic();
    // Empties the model so that no cup, water or wood carries over if the piece is enabled again.
    // OnTravelIsland stops the sounds too but keeps this state.
    if (model) model->Reset();
}

void WaterMakerBaseBuilding::OnTravelIsland() {
    PoolingPiece::OnTravelIsland();
    DisableMusic();
}

void WaterMakerBaseBuilding::TurnBuildBlocker() {
    if (auto* blocker = GetComponentInChildren<BuildBlockerTrigger>(true))
        DeviceUse::TurnBlockerToYaw(blocker->transform(), transform());
}

void WaterMakerBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    TurnBuildBlocker();
    TutorialManager::StepDone(&TutorialManager::watermakerWaitBuilding);
}

void WaterMakerBaseBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    PoolingPiece::PlaceFromRecord(record);
    TurnBuildBlocker();
}

void WaterMakerBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // The record arrives as its base type; one that is not an SBIWatermaker leaves the model as it
    // was. WriteSavingData makes the same test in the other direction.
    if (const auto* own = dynamic_cast<const SBIWatermaker*>(&record); own && model) model->Load(*own);
}

void WaterMakerBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIWatermaker*>(&record); own && model) model->WriteTo(*own);
}

void WaterMakerBaseBuilding::FillOwnFields(SBIWatermaker& record) {
    if (model) model->WriteTo(record);
}

}  // namespace Torvane::Building
