#include "game/player/Player.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/network/LobbyController.hpp"

namespace {

struct PlayerEvents {
    engine::Event<::PlayerState> playerStateChanged;
};

}  // namespace

void Player::Awake() {
    if (!Interactions) Interactions = GetComponentInChildren<::Interactions>(true);
    if (!fpsController) fpsController = GetComponentInChildren<FirstPersonController>(true);
    if (!armsAnimator) armsAnimator = GetComponentInChildren<ArmsAnimator>(true);
    if (!Inventory) Inventory = GetComponentInChildren<PlayerInventory>(true);
    if (!cameraControll) cameraControll = GetComponentInChildren<PlayerCameraControl>(true);
    if (!Hook) Hook = GetComponentInChildren<::Hook>(true);
}

engine::Event<::PlayerState>& Player::PlayerStateChanged() {
    return engine::AppStatic<PlayerEvents>::Get().playerStateChanged;
}

void Player::SetCurrentState(::PlayerState state) {
    if (state == currentState_) return;
    currentState_ = state;
    if (Instance() == this) PlayerStateChanged().Raise(state);
}

bool Player::IsHostPlayer() const {
    return LobbyController::IsMasterClient();
}

void Player::SetControlActive(bool active) {
    if (fpsController) fpsController->gameObject().SetActive(active);
    if (cameraControll) cameraControll->SetActive(active);
}

PlayerSaveData Player::GetSaveData() const {
    PlayerSaveData data;
    data.playerKey = GetPlayerSaveName();
    data.playerPos = transform().position();
    if (Inventory) {
        data.mainInventory = Inventory->inventoryCells;
        data.additionalInventory = Inventory->additionalInventory;
    }
    return data;
}
