#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/PlayerSaveData.hpp"
#include "game/player/PlayerState.hpp"
#include "game/utils/singletons/LocalSingleton.hpp"
#include "game/weapons/Hook.hpp"

class AdditionalRPCs;

// The root of a player object and the way to its parts; the local player is its singleton.
class Player : public Kestrix::Utils::LocalSingleton<Player> {
public:
    engine::Ref<::Interactions> Interactions;
    engine::Ref<FirstPersonController> fpsController;
    engine::Ref<ArmsAnimator> armsAnimator;
    engine::Ref<PlayerInventory> Inventory;
    engine::Ref<PlayerCameraControl> cameraControll;
    engine::Ref<::Hook> Hook;
    engine::Ref<::AdditionalRPCs> AdditionalRPCs;  // the room-message channel, in a room

    // Offline, or the room's master.
    bool IsHostPlayer() const;
    // Puts every tool away and hides the hand objects; there are no tools yet.
    void ResetPlayer() {}

    // The controller object and the camera control on or off.
    void SetControlActive(bool active);

    // Raised by the local player after every effective state change.
    static engine::Event<::PlayerState>& PlayerStateChanged();

    ::PlayerState CurrentState() const { return currentState_; }
    // Stores a new state and, on the local player, raises PlayerStateChanged; the held-item choice
    // comes with the player.
    void SetCurrentState(::PlayerState state);
    // "player0" for the host and an offline player; guests' saved user ids come with the player.
    std::string GetPlayerSaveName() const { return IsHostPlayer() ? "player0" : std::string(); }
    // The snapshot the save manager keeps: the save key and the live inventory cells.
    PlayerSaveData GetSaveData() const;

protected:
    void Awake() override;

private:
    ::PlayerState currentState_ = ::PlayerState::None;
};
