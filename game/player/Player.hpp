#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/customization/BSIPlayerCustomization.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/PlayerSaveData.hpp"
#include "game/player/PlayerState.hpp"
#include "game/player/food/HandFoodItem.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/utils/singletons/LocalSingleton.hpp"
#include "game/weapons/Axe.hpp"
#include "game/weapons/Bucket.hpp"
#include "game/weapons/Hammer.hpp"
#include "game/weapons/HeldTools.hpp"
#include "game/weapons/Hook.hpp"

class AdditionalRPCs;
class FishingZone;
class BoneReparent;
class CustomizationPlayer;
class PlayerNickNameNameplate;
struct SexPlayerData;
class ThirdPersonItems;

namespace Torvane {
class PlayerHandsCustomization;
}
namespace Torvane::UI {
class FishCatchZone;
}

namespace engine {
class NetworkView;
}

// The root of a player object and the way to its parts; the local player is its singleton. It
// chooses what the arms hold when the state changes, runs the owner's death check and block timers
// and puts the tools away around pause.
class Player : public Kestrix::Utils::LocalSingleton<Player> {
public:
    static constexpr engine::Vector3 INIT_SPAWN_POSITION{0.0f, 2.0f, 0.0f};

    engine::Ref<::Interactions> Interactions;
    engine::Ref<CharacterStats> Stats;
    engine::Ref<FirstPersonController> fpsController;
    engine::Ref<ArmsAnimator> armsAnimator;
    engine::Ref<PlayerInventory> Inventory;
    engine::Ref<PlayerCameraControl> cameraControll;

    engine::Ref<::Hook> hook;
    engine::Ref<Torvane::Weapons::Axe> axe;
    engine::Ref<Torvane::Weapons::Hammer> hammer;
    engine::Ref<Spear> spear;
    engine::Ref<MetalSpear> metalSpear;
    engine::Ref<FishingRod> fishingRod;
    engine::Ref<MetalFishingRod> metalMetalFishingRod;
    engine::Ref<SignalPistol> signalPistol;
    engine::Ref<Bow> bow;
    engine::Ref<Extinguisher> extinguisher;
    engine::Ref<Compas> compas;
    engine::Ref<Flashlight> flashlight;
    engine::Ref<Bait> bait;
    engine::Ref<Bait> baitPoison;
    engine::Ref<Bucket> bucket;
    engine::Ref<Crossbow> crossbow;
    engine::Ref<Katana> katana;
    engine::Ref<Knukle> knukle;
    engine::Ref<Mace> mace;
    engine::Ref<ThrowingAxe> throwingAxe;
    engine::Ref<Whip> whip;
    engine::Ref<Brush> brush;
    engine::Ref<PickAxe> pickAxe;
    engine::Ref<::FishingZone> fishingZone;  // the cast marker of the rods
    engine::Ref<Torvane::UI::FishCatchZone> fishCatchZone;  // the circle of the catching game

    engine::Ref<HandFoodItem> bottleWater;
    engine::Ref<HandFoodItem> cannedFoodHand;
    engine::Ref<HandFoodItem> CoockedPotato;
    engine::Ref<HandFoodItem> SharkMeet;
    engine::Ref<HandFoodItem> CoconatOpen;
    engine::Ref<HandFoodItem> Carrot;
    engine::Ref<HandFoodItem> Cabbage;
    engine::Ref<HandFoodItem> FishMeet;
    engine::Ref<HandFoodItem> Bandage;
    engine::Ref<HandFoodItem> cupWater;
    engine::Ref<HandFoodItem> animalMeat;
    engine::Ref<HandFoodItem> bread;

    std::vector<engine::Ref<engine::SceneObject>> localObjects;   // hidden on a replica
    std::vector<engine::Ref<engine::SceneObject>> remoteObjects;  // shown on a replica

    engine::Ref<::AdditionalRPCs> AdditionalRPCs;  // the room-message channel, in a room
    engine::Ref<PlayerNickNameNameplate> NickNameNameplate;

    // The body models: their catalog addresses, parents, loaded models and what moves with the view.
    engine::Ref<Torvane::PlayerHandsCustomization> playerHandsCustomization;
    std::string MaleCustomizationPlayerRef;
    std::string FemaleCustomizationPlayerRef;
    engine::Ref<engine::Transform> pointSpawnMale;
    engine::Ref<engine::Transform> pointSpawnFemale;
    engine::Ref<CustomizationPlayer> MaleCustomizationPlayer;
    engine::Ref<CustomizationPlayer> FemaleCustomizationPlayer;
    ::SexPlayerType SexPlayerType = ::SexPlayerType::None;
    engine::Ref<engine::Transform> Parent_R_Bone;  // the first-person hand bones
    engine::Ref<engine::Transform> Parent_L_Bone;
    engine::Ref<engine::NetworkView> MaleAnimatorSync;  // carry each model's animator values
    engine::Ref<engine::NetworkView> FemaleAnimatorSync;
    std::vector<engine::Ref<BoneReparent>> MaleReparentBones;
    std::vector<engine::Ref<BoneReparent>> FemaleReparentBones;
    std::vector<engine::Ref<ThirdPersonItems>> MaleThirdPersonItems;
    std::vector<engine::Ref<ThirdPersonItems>> FemaleThirdPersonItems;
    bool isLoadedCustomizationData = false;
    engine::Event<> onCustomizationChanged;  // after a look chosen on the customization screen
    bool isFirstPersonView = true;           // the local camera shows the arms
    bool IsPvP = false;
    ::PlayerState preFlyState = ::PlayerState::None;  // restored when flight ends

    float MaxBlockActiveTime = 2.0f;
    float BlockActiveTimer = 0.0f;
    float CooldownBlockTime = 3.0f;
    float CooldownBlockTimer = 0.0f;
    bool IsCooldownBlockActivated = false;

    // Raised by the local player after every effective state change.
    static engine::Event<::PlayerState>& PlayerStateChanged();
    // Raised when a saved look has been applied to the body models.
    static engine::Event<>& CustomizationLoaded();

    bool IsLocal() const { return Instance() == this; }
    ::PlayerState CurrentState() const { return currentState_; }
    // Chooses what the arms hold for the new state; nothing when the state is unchanged.
    void SetCurrentState(::PlayerState state);

    bool IsStaying() const { return currentState_ == ::PlayerState::Stay; }
    bool IsSitting() const { return currentState_ == ::PlayerState::Sit; }
    bool IsSleeping() const { return currentState_ == ::PlayerState::Sleep; }
    bool CanUseInventoryState() const { return IsStaying() || currentState_ == ::PlayerState::Fly; }
    bool InteractWithToolsState() const { return CanUseInventoryState(); }
    bool CanSleepState() const { return currentState_ == ::PlayerState::None || IsStaying() || IsSitting(); }
    bool CanSitState() const { return currentState_ == ::PlayerState::None || IsStaying() || IsSleeping(); }
    bool CanChangePosePhotoMode() const { return !IsSitting() && !IsSleeping(); }
    bool CanSkipResourceProgressionWhileSleeping() const { return false; }

    bool IsBlockDamage() const { return isBlockDamage_; }
    // Stores the flag; the arms' "Blocked" follows it.
    void SetIsBlockDamage(bool block);
    float BlockCooldownPercent() const { return CooldownBlockTimer / CooldownBlockTime; }
    bool CanUseBlock() const { return !IsCooldownBlockActivated; }

    // In a room.
    bool IsOnlinePlayer() const;
    // Offline; in a room, whether the master owns this object's view (true without master or view).
    bool IsHostPlayer() const;
    // "player0" offline and for the host, else the saved user id.
    std::string GetPlayerSaveName();
    // The saved user id, made as a new lower-case GUID on first use.
    std::string GetNetUserId();
    // The snapshot the save manager keeps: the save key, pose, live inventory cells and statistics.
    PlayerSaveData GetSaveData();
    // Within the radius of the body, inside the main camera's view and not behind a build blocker.
    bool IsSeePointInRadius(const engine::Vector3& point, float radius) const;

    // The body model of the current sex, when loaded.
    CustomizationPlayer* CurrentCustomizationPlayer() const;
    CustomizationPlayer* CustomizationPlayerOf(::SexPlayerType sex) const;
    // Another peer's copy: it has a network view that is not owned here.
    bool IsReplica() const;

    // Asks the catalog for both body models unless both are loaded; runs on creation.
    void InstantiateCustomization();
    // Once both models are loaded, shows the model of the sex (Male or Female) and tells the room.
    engine::RoutineHandle SetSexPlayerType(::SexPlayerType sex);
    // Once both models are loaded, merges the record with the models' data, switches to its sex
    // and applies each sex's saved look. The record must outlive the sequence (the store's does).
    engine::RoutineHandle LoadCustomizationFromData(BSIPlayerCustomization& record);
    // The look chosen on the customization screen.
    void OnBackCustomization(::SexPlayerType sex, const std::string& playerName,
                             const engine::Color& skinColor,
                             const std::vector<std::vector<SkinModelRef>>& skinModels,
                             const std::vector<std::vector<ColorSkinModel>>& skinColorModels);
    bool IsBoughtCustomization(const std::string& itemId) const;
    // Both models unlock the item and the customization store is saved.
    void OnBuyCustomization(const std::string& itemId);
    BSIPlayerCustomization GetSaveCustomizationData() const;
    // The items and hand bones of the sex's body move to or from the body; nothing for None.
    void ReparentToFirstPerson(::SexPlayerType sex);
    void ReparentToThirdPerson(::SexPlayerType sex);
    void OnPlayerCameraChanged(CameraViewType view);
    void OnSexPlayerChanged(SexPlayerData data);
    // The tool the arms show for an item; the hook and the bucket are not among them.
    Torvane::Weapons::PlayerBaseWeapon* ToolForItem(Torvane::ItemType item) const;
    // The plain rod while the arms hold it, else the metal one.
    FishingRod* ActiveFishingRod() const;

    // Puts every tool but the bucket away and hides the hand objects.
    void ResetPlayer();
    // Hides or shows the active tools around scripted poses, leaving them active.
    void DisableWeapon();
    void EnableWeapon();

    // The controller object and the camera control on or off.
    void SetControlActive(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Everything the arms can hold, for the loops over all tools.
    std::vector<Torvane::Weapons::PlayerBaseWeapon*> Tools() const;
    std::vector<HandFoodItem*> HandFoods() const;
    void FindParts();
    void ApplyHeldItemForState(::PlayerState state);
    void OnGamePauseChanged(bool paused);
    void UpdateBlockTimers(float deltaTime);
    engine::Routine DeathSequence();
    void RequestCustomizationModel(::SexPlayerType sex);
    void OnCustomizationModelLoaded(CustomizationPlayer& model, ::SexPlayerType sex);
    void FillBodyLists(::SexPlayerType sex);
    engine::Routine SexPlayerTypeSequence(::SexPlayerType sex);
    engine::Routine LoadCustomizationSequence(BSIPlayerCustomization& record);

    ::PlayerState currentState_ = ::PlayerState::None;
    bool isBlockDamage_ = false;
    engine::Ref<engine::NetworkView> view_;
};
