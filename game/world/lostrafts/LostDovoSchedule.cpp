/*
 * Counts down a random wait and then brings in a lost raft. While CanUpdate refuses, OnUpdate does
 * nothing and the countdown stands still. SpawnLostDovo makes the raft, hooks its despawn and
 * starts its movement; the despawn callback updates the permission to spawn and draws a new wait.
 * That permission, `_active`, is also recomputed on anchor events, after a game is loaded and when
 * the component is enabled.
 */
#include "game/world/lostrafts/LostDovoSchedule.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/lostrafts/LostDovoMovement.hpp"

namespace Torvane::LostRafts {

namespace {

bool IsGuest() {
    return LobbyController::InRoom() && !LobbyController::IsMasterClient();
}

}  // namespace

void LostDovoSchedule::Awake() {
    RestartWait();
}

// After every object of the scene woke, so the scene's network pool is the room service's.
void LostDovoSchedule::Start() {
    for (const std::string& name : _lostDovoTemplates) NetTemplatePool::Register(name);
}

void LostDovoSchedule::OnEnable() {
    PropsController::AnchorPropsDowned().Subscribe(this, &LostDovoSchedule::UpdateActiveStatus);
    PropsController::AnchorPropsUpped().Subscribe(this, &LostDovoSchedule::UpdateActiveStatus);
    SaveLoadManager::GameStartedLoaded().Subscribe(this, &LostDovoSchedule::UpdateActiveStatus);
    // Events raised while this was disabled were missed, so the status is worked out afresh.
    UpdateActiveStatus();
}

void LostDovoSchedule::OnDisable() {
    PropsController::AnchorPropsDowned().Unsubscribe(this, &LostDovoSchedule::UpdateActiveStatus);
    PropsController::AnchorPropsUpped().Unsubscribe(this, &LostDovoSchedule::UpdateActiveStatus);
    SaveLoadManager::GameStartedLoaded().Unsubscribe(this, &LostDovoSchedule::UpdateActiveStatus);
}

void LostDovoSchedule::RestartWait() {
    _timerStart = engine::SharedRandom().Range(_minTimeSpawn, _maxTimeSpawn);
    _timerStartRunning = true;
}

void LostDovoSchedule::UpdateActiveStatus() {
    const PropsController* props = PropsController::Instance();
    // Without a props controller nothing counts as anchored, and `_active` becomes true.
    _active = !(props && props->HasDownedAnchors());
}

bool LostDovoSchedule::CanUpdate() const {
    if (IsGuest() || !_active || z_MultiplayerHubScene::isInHub()) return false;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!game || game->IsIsland || game->IsCreativeMode || !game->InGame() || !Player::Instance())
        return false;
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    return saves && saves->SavingData.timePlayed >= _timerDelayStartGame;
}

void LostDovoSchedule::OnUpdate(float deltaTime) {
    if (!CanUpdate()) return;
    // The spawn comes one update after the wait ends: with 0.01 left and a delta of 0.02 the timer
    // is set to 0 and stopped below, and the next allowed call spawns.
    if (!_timerStartRunning) {
        SpawnLostDovo();
        return;
    }
    _timerStart -= deltaTime;
    if (_timerStart > 0.0f) return;
    _timerStart = 0.0f;
    _timerStartRunning = false;
}

void LostDovoSchedule::SpawnLostDovo() {
    if (IsGuest()) return;
    if (_lostDovoTemplates.empty()) {
        engine::LogWarning("LostDovoSchedule: no lost raft templates", this);
        return;
    }
    const std::string& name =
        _lostDovoTemplates[engine::SharedRandom().Range(0, static_cast<int>(_lostDovoTemplates.size()))];
    // In a room the room service makes the raft, so that the other peers get it too; offline it
    // comes straight from the local templates.
    engine::SceneObject* made =
        LobbyController::InRoom()
            ? engine::RoomService::Get().Instantiate(name, engine::vec3::zero, engine::kIdentityRotation)
            : engine::App::Current().templates().Instantiate(name);
    LostDovo* raft = made ? made->GetComponent<LostDovo>() : nullptr;
    LostDovoMovement* movement = raft ? raft->DovoMovement() : nullptr;
    if (!movement) {
        engine::LogError("The lost raft template \"" + name + "\" makes no lost raft", this);
        if (made) engine::Destroy(*made);
        return;
    }
    _currentLostDovo = raft;
    // The callback checks this reference first, since the raft can outlive the schedule that
    // spawned it.
    const engine::Ref<LostDovoSchedule> self(*this);
    movement->SetDespawnedCallback([self] {
        if (!self) return;
        self->UpdateActiveStatus();
        self->RestartWait();
    });
    movement->StartMovement();
    RestartWait();
    // Makes CanUpdate refuse until the next UpdateActiveStatus, which the despawn callback runs,
    // as does an anchor event.
    _active = false;
}

void LostDovoSchedule::ReloadGame() {
    // Goes to the raft directly, not through the movement's Despawn, so this path doesn't itself
    // raise the despawned callback.
    if (_currentLostDovo) _currentLostDovo->Despawn();
    _currentLostDovo = {};
}

void LostDovoSchedule::OnStartTravelScene() {
    if (_currentLostDovo) _currentLostDovo->OnStartTravelScene();
}

}  // namespace Torvane::LostRafts
