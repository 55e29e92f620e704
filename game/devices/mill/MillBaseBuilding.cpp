/*
 * Runs the mill's cycle from empty through grinding to a ready meal and back. The state lives in
 * one MillModel behind a shared pointer: StartProcess fills it, Update counts its timer down and
 * CreateMeal ends the grinding. These steps assign through the pointer, so a record that shares
 * the model sees each change. The wheel and the sound are not part of the model and must be
 * started and stopped beside it.
 */
#include "game/devices/mill/MillBaseBuilding.hpp"

#include <vector>

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

void MillBaseBuilding::StartProcess() {
    PlaySoundWork();
    *_millModel = MillModel{.hasWheat = true, .hasMeal = false, .isProgress = true, .timer = totalTimer};
    if (rotationPart) rotationPart->StartRotate();
}

void MillBaseBuilding::TakeProduct() {
    StopSoundWork();
    *_millModel = MillModel{};
    // RecordList may give null, and then only the refresh is skipped; the mill is already empty.
    if (std::vector<SBIMill>* records = RecordList(false))
        for (SBIMill& record : *records) record.UpdateSavingData();
}

void MillBaseBuilding::CreateMeal() {
    *_millModel = MillModel{.hasWheat = false, .hasMeal = true, .isProgress = false, .timer = 0.0f};
}

void MillBaseBuilding::PlaySoundWork() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(gameObject(), z_SoundConst::Event::Environment_env_mill_loop);
}

void MillBaseBuilding::StopSoundWork() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(gameObject(), z_SoundConst::Event::Environment_env_mill_loop,
                    engine::StopMode::AllowFadeout);
}

void MillBaseBuilding::DisableMusic() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAll(gameObject(), engine::StopMode::Immediate);
}

void MillBaseBuilding::OnBuildHammer() {
    // A new model instead of a reset, since a record may still share the old one. It is in place
    // before the base call, so that call works with an empty mill.
    _millModel = std::make_shared<MillModel>();
    PoolingPiece::OnBuildHammer();
}

void MillBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBIMill*>(&record);
    if (!own || !own->model) return;
    _millModel = own->model;
    // A mill saved while grinding goes on with the timer it had; the wheel and sound need a start
    // here because the model does not drive them.
    if (!_millModel->isProgress) return;
    if (rotationPart) rotationPart->StartRotate();
    PlaySoundWork();
}

void MillBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIMill*>(&record)) own->model = std::make_shared<MillModel>(GetModel());
}

void MillBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    DisableMusic();
}

void MillBaseBuilding::OnTravelIsland() {
    PoolingPiece::OnTravelIsland();
    DisableMusic();
}

void MillBaseBuilding::OnEnable() {
    PoolingPiece::OnEnable();
    GameManager::GamePauseChanged().Subscribe(this, &MillBaseBuilding::OnGamePauseChanged);
}

void MillBaseBuilding::OnDisable() {
    GameManager::GamePauseChanged().UnsubscribeOwner(this);
    PoolingPiece::OnDisable();
}

void MillBaseBuilding::Update() {
    if (!_millModel->isProgress) return;
    _millModel->timer -= engine::CurrentTime().deltaTime();
    // From 30 seconds, with frames of 0.5, the 60th update reaches 0 and goes on. CreateMeal then
    // clears isProgress, so the finish runs once per grinding.
    if (_millModel->timer > 0.0f) return;
    if (rotationPart) rotationPart->StopRotate();
    StopSoundWork();
    CreateMeal();
}

// Acts on the object's sounds alone; the grinding timer is not touched here.
void MillBaseBuilding::OnGamePauseChanged(bool paused) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetPausedAll(gameObject(), paused);
}

}  // namespace Torvane::Building
