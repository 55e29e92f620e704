/*
 * Ties together the parts of a player: it finds them, gives tools and foods their owner, and
 * carries state changes, pauses, death and block timing to them. Awake sets up both offline and
 * room play and OnDestroy undoes its subscriptions. In a room each player object exists for the
 * local user or for a remote one, and much of the code branches on that. The end of the file
 * builds the save record and its key.
 */
#include "game/player/Player.hpp"
#include "game/player/NetUserId.hpp"

#include <cstdio>
#include <random>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/devices/ZipLineInteractionTrigger.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/weapons/fishing/Cork.hpp"

namespace {

// Holds the state event once for the whole app, so listeners subscribe without needing a
// particular Player.
struct PlayerEvents {
    engine::Event<::PlayerState> playerStateChanged;
};

// The guest's save key; stays on the device.
struct PlayerSavedId {
    z_SavableVar<std::string> netUserId{z_FileSystemType::PlayerNotSynced, std::string(), "netUserId"};
};

std::string NewGuidText() {
    // From the system's entropy: the game's seeded generator would give every install the same id.
    std::random_device entropy;
    uint32_t words[4];
    for (uint32_t& word : words) word = entropy();
    // Version 4, variant 1.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
    // Room for 32 hex digits, 4 hyphens and the terminator.
    char text[37];
    // The words are split to fit the 8-4-4-4-12 grouping. A second word of 0x1234ABCD has become
    // 0x12344BCD by now and prints as 1234-4bcd.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16,
                  words[1] & 0xFFFFu, words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    return text;
}

}  // namespace

engine::Event<::PlayerState>& Player::PlayerStateChanged() {
    return engine::AppStatic<PlayerEvents>::Get().playerStateChanged;
}

// Only empty references are searched for, so parts assigned beforehand are kept and a repeated
// call changes nothing that is already set.
void Player::FindParts() {
    if (!Interactions) Interactions = GetComponentInChildren<::Interactions>(true);
    if (!Stats) Stats = GetComponentInChildren<CharacterStats>(true);
    if (!fpsController) fpsController = GetComponentInChildren<FirstPersonController>(true);
    if (!armsAnimator) armsAnimator = GetComponentInChildren<ArmsAnimator>(true);
    if (!Inventory) Inventory = GetComponentInChildren<PlayerInventory>(true);
    if (!cameraControll) cameraControll = GetComponentInChildren<PlayerCameraControl>(true);
    if (!hook) hook = GetComponentInChildren<::Hook>(true);
    if (!playerHandsCustomization)
        playerHandsCustomization = GetComponentInChildren<Torvane::PlayerHandsCustomization>(true);
}

void Player::Awake() {
    FindParts();
    const bool inRoom = LobbyController::InRoom();
    // Offline view_ stays null, which is why other methods ask InRoom before they judge ownership
    // by it.
    if (inRoom) view_ = GetComponent<engine::NetworkView>();
    // Subscribed before the offline return below, so these events arrive in both modes. OnDestroy
    // must drop each of them, or they would call a destroyed player.
    Torvane::GameManager::GamePauseChanged().Subscribe(this, &Player::OnGamePauseChanged);
    PlayerCameraControl::PlayerCameraChanged().Subscribe(this, &Player::OnPlayerCameraChanged);
    CustomizationManager::SexPlayerChanged().Subscribe(this, &Player::OnSexPlayerChanged);
    for (Torvane::Weapons::PlayerBaseWeapon* tool : Tools()) tool->SetPlayerOwner(*this);
    for (HandFoodItem* food : HandFoods()) food->owner = *this;
    InstantiateCustomization();
    // From here on the set-up concerns rooms only.
    if (!inRoom) return;

    // A player without a network view counts as not mine and is set up as a remote one.
    const bool mine = view_ && view_->IsMine();
    if (!mine) {
        for (auto& object : localObjects)
            if (object) object->SetActive(false);
        for (auto& object : remoteObjects)
            if (object) object->SetActive(true);
    }
    if (view_) {
        // Nickname Guest with actor number 2 gives Player_Guest:2.
        if (const engine::RoomPlayer* owner = view_->owner())
            gameObject().SetName("Player_" + owner->nickName + ":" + std::to_string(owner->actorNumber));
    }
    AdditionalRPCs = GetComponent<::AdditionalRPCs>();
    // Only a client that is not the master asks for its save data, and only for its own player in
    // a default room.
    if (!LobbyController::IsMasterClient() && mine && LobbyController::IsDefaultRoom() && AdditionalRPCs)
        AdditionalRPCs->RequestSaveData(true);
    IsPvP = LobbyController::IsPvPRoom();
    // Ownership is not tested here, so remote players are marked ready on this device too.
    if (view_ && IsPvP)
        if (PvPGameMode* mode = PvPGameMode::Instance())
            if (const engine::RoomPlayer* owner = view_->owner()) mode->SetPlayerReadyState(*owner, true);
}

void Player::OnDestroy() {
    Torvane::GameManager::GamePauseChanged().UnsubscribeOwner(this);
    PlayerCameraControl::PlayerCameraChanged().UnsubscribeOwner(this);
    CustomizationManager::SexPlayerChanged().UnsubscribeOwner(this);
    // A hook that hangs elsewhere than on its hand may not go away with the player's objects, so
    // it is destroyed explicitly.
    if (hook && hook->transform().parent() != hook->hand.get()) engine::Destroy(hook->gameObject());
    for (FishingRod* rod : std::initializer_list<FishingRod*>{fishingRod.get(), metalMetalFishingRod.get()}) {
        Cork* cork = rod && rod->cork ? rod->cork->GetComponent<Cork>() : nullptr;
        // Only a cork that has left its rod, by having no parent or by its flag, needs the reset.
        if (cork && (!cork->transform().parent() || cork->isFreeFromRod)) cork->RPC_ResetImmidiatly();
    }
}

// Lists the tools that are present, leaving out null references. Ownership, resets and the welcome
// animation all go through this list, so a new tool has to be added here to take part. The
// pointers are borrowed and the list is built anew on each call.
std::vector<Torvane::Weapons::PlayerBaseWeapon*> Player::Tools() const {
    using Torvane::Weapons::PlayerBaseWeapon;
    std::vector<PlayerBaseWeapon*> tools;
    for (PlayerBaseWeapon* tool : std::initializer_list<PlayerBaseWeapon*>{hook.get(),
                                                                           axe.get(),
                                                                           hammer.get(),
                                                                           spear.get(),
                                                                           metalSpear.get(),
                                                                           fishingRod.get(),
                                                                           metalMetalFishingRod.get(),
                                                                           signalPistol.get(),
                                                                           bow.get(),
                                                                           extinguisher.get(),
                                                                           compas.get(),
                                                                           flashlight.get(),
                                                                           bait.get(),
                                                                           baitPoison.get(),
                                                                           bucket.get(),
                                                                           crossbow.get(),
                                                                           katana.get(),
                                                                           knukle.get(),
                                                                           mace.get(),
                                                                           throwingAxe.get(),
                                                                           whip.get(),
                                                                           brush.get(),
                                                                           pickAxe.get()})
        if (tool) tools.push_back(tool);
    return tools;
}

// The counterpart of Tools for food and other consumables, used to set the owner and to hide what
// is in the hand.
std::vector<HandFoodItem*> Player::HandFoods() const {
    std::vector<HandFoodItem*> foods;
    for (HandFoodItem* food : std::initializer_list<HandFoodItem*>{
             bottleWater.get(), cannedFoodHand.get(), CoockedPotato.get(), SharkMeet.get(), CoconatOpen.get(),
             Carrot.get(), Cabbage.get(), FishMeet.get(), Bandage.get(), cupWater.get(), animalMeat.get(),
             bread.get()})
        if (food) foods.push_back(food);
    return foods;
}

// Changes the state once: setting the current one again resets no input and raises no event. The
// new value is stored first, so listeners already read it.
void Player::SetCurrentState(::PlayerState state) {
    if (state == currentState_) return;
    currentState_ = state;
    if (!IsLocal()) {
        // A remote player only has its hands emptied, and keeps them as they are in Stay and Fly.
        // Input, held item and event belong to the local player.
        if (state != ::PlayerState::Stay && state != ::PlayerState::Fly) ResetPlayer();
        return;
    }
    // The input is reset before the held item changes and listeners are told, so they do not act
    // on buttons from the old state.
    if (auto* input = Torvane::InputSystem::InputController::Instance()) input->ResetControll();
    ApplyHeldItemForState(state);
    PlayerStateChanged().Raise(state);
}

void Player::ResetPlayer() {
    for (Torvane::Weapons::PlayerBaseWeapon* tool : Tools())
        if (tool != bucket.get()) tool->OnDeactivate();
    for (HandFoodItem* food : HandFoods())
        if (food != Cabbage.get() && food != animalMeat.get()) food->gameObject().SetActive(false);
    if (bucket) bucket->gameObject().SetActive(false);
}

// Must skip the same three tools as EnableWeapon, so that each tool told of the beginning is also
// told of the end.
void Player::DisableWeapon() {
    for (Torvane::Weapons::PlayerBaseWeapon* tool : Tools())
        if (tool != bait.get() && tool != baitPoison.get() && tool != bucket.get())
            tool->OnWelcomeBeginAnim();
}

void Player::EnableWeapon() {
    for (Torvane::Weapons::PlayerBaseWeapon* tool : Tools())
        if (tool != bait.get() && tool != baitPoison.get() && tool != bucket.get()) tool->OnWelcomeEndAnim();
}

// Keeps the damage flag and the arms pose in step. The block timers are left to UpdateBlockTimers.
void Player::SetIsBlockDamage(bool block) {
    isBlockDamage_ = block;
    if (armsAnimator) armsAnimator->SetBlocked(block);
}

void Player::Update() {
    // In a room only the device that owns this player runs its death and block logic.
    if (LobbyController::InRoom() && !(view_ && view_->IsMine())) return;
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (manager && manager->IsBlockedGame()) return;
    // DeathSequence moves the game to PreDead, and this test then keeps later updates from
    // starting a second sequence.
    if (Stats && Stats->IsDead() && manager && manager->gameState() != Torvane::GameState::PreDead &&
        manager->gameState() != Torvane::GameState::Dead)
        StartRoutine(DeathSequence());
    if (LobbyController::InRoom() && LobbyController::IsPvPRoom())
        UpdateBlockTimers(engine::App::Current().time().deltaTime());
}

// Expects a game manager to exist, which Update has checked before starting it.
engine::Routine Player::DeathSequence() {
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    manager->SetGameState(Torvane::GameState::PreDead);
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(z_SoundConst::Event::Character_Player_pl_heartbeat, engine::StopMode::Immediate);
    co_await engine::WaitForSeconds(0.4f);
    // Fetched again because the manager may have gone during the wait.
    if (Torvane::GameManager* current = Torvane::GameManager::Instance())
        current->ChangeState(Torvane::GameState::Dead);
}

// Blocking fills a meter and resting drains it, expressed in two timers that stay in proportion.
// With a 4 s block limit and an 8 s cooldown, 1 s of blocking sets the cooldown to 2 s; after 1 s
// of rest it is 1 s and the block timer 0.5 s.
void Player::UpdateBlockTimers(float deltaTime) {
    if (isBlockDamage_ && !IsCooldownBlockActivated) {
        BlockActiveTimer += deltaTime;
        CooldownBlockTimer = BlockActiveTimer / MaxBlockActiveTime * CooldownBlockTime;
        // At the limit the block is forced off, and the flag sends later updates to the draining
        // branch until the whole cooldown has passed.
        if (BlockActiveTimer >= MaxBlockActiveTime) {
            IsCooldownBlockActivated = true;
            SetIsBlockDamage(false);
        }
    } else if (CooldownBlockTimer >= 0.0f) {
        CooldownBlockTimer -= deltaTime;
        BlockActiveTimer = CooldownBlockTimer / CooldownBlockTime * MaxBlockActiveTime;
        // The flag clears once the cooldown reaches zero. The last step may end slightly below it,
        // which stops the draining.
        if (CooldownBlockTimer <= 0.0f) IsCooldownBlockActivated = false;
    }
}

// On a pause, ends whatever holds the player in place before the tweens are frozen; on resuming,
// it only lets the tweens run again.
void Player::OnGamePauseChanged(bool paused) {
    if (!paused) {
        engine::Tweens::PlayAll();
        return;
    }
    engine::Tweens::Kill("BucketInteract");
    if (IsSitting() && Interactions) Interactions->StandUp();
    if (IsSleeping() && Interactions) Interactions->WakeUpImmediately();
    if (fpsController && fpsController->IsZipping()) {
        // The last interaction object can be of another kind, for which the cast gives null. The
        // zipping flag is cleared either way.
        auto* zipLine =
            Interactions ? dynamic_cast<ZipLineInteractionTrigger*>(Interactions->lastInteractionObject.get())
                         : nullptr;
        if (zipLine) zipLine->DetachPlayer(*this);
        fpsController->SetIsZipping(false);
    }
    // Killed after StandUp and WakeUpImmediately, so that any of these tweens started by them are
    // removed as well and do not carry on when the game resumes.
    for (const char* id : {"SittingChair", "StandUpChair", "LieOnBed", "SleepBed", "WakeUpBed"})
        engine::Tweens::Kill(id);
    engine::Tweens::PauseAll();
    if (IsLocal()) ResetPlayer();
}

// The metal rod is the answer for any animation other than the plain rod's, so a result does not
// prove that a rod is in hand. It can also be null.
FishingRod* Player::ActiveFishingRod() const {
    if (armsAnimator && armsAnimator->AnimItemType() == static_cast<int32_t>(Torvane::ItemType::FishingRod))
        return fishingRod.get();
    return metalMetalFishingRod.get();
}

bool Player::IsOnlinePlayer() const {
    return LobbyController::InRoom();
}

// Offline play counts as hosting, and so does a room whose master or view is not known yet.
bool Player::IsHostPlayer() const {
    if (!LobbyController::InRoom()) return true;
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!room || !room->masterClient() || !view_) return true;
    return view_->ownerActorNumber() == room->masterClientId();
}

// Offline and hosting players share the fixed key player0, so one record serves both. A guest is
// stored under its persistent id.
std::string Player::GetPlayerSaveName() {
    if (!IsOnlinePlayer() || IsHostPlayer()) return "player0";
    return GetNetUserId();
}

std::string NetUserId() {
    auto& saved = engine::AppStatic<PlayerSavedId>::Get().netUserId;
    // An empty value means that no id has been made yet. The new one is stored before it is
    // returned, so later calls give the same id.
    if (saved.Value().empty()) saved.SetValue(NewGuidText());
    return saved.Value();
}

std::string Player::GetNetUserId() {
    return NetUserId();
}

// Gathers the record from the parts that exist. Without a controller the position comes from the
// player's own transform, and the rotation keeps its default.
PlayerSaveData Player::GetSaveData() {
    PlayerSaveData data;
    data.playerKey = GetPlayerSaveName();
    data.playerPos = fpsController ? fpsController->transform().position() : transform().position();
    if (fpsController) data.playerRotation = fpsController->GetPlayerRotation();
    if (Inventory) {
        data.mainInventory = Inventory->inventoryCells;
        data.additionalInventory = Inventory->additionalInventory;
    }
    data.stats = Stats;
    return data;
}

// Runs the cheap tests first: distance from the body, then the bounds of the screen, and the
// physics ray last. Without a main camera nothing counts as seen.
bool Player::IsSeePointInRadius(const engine::Vector3& point, float radius) const {
    const engine::Vector3 from =
        fpsController ? fpsController->transform().position() : transform().position();
    const engine::Vector3 offset = point - from;
    // Compares squares to avoid a root: an offset of (2, 2, 0) gives 8, which is within a radius
    // of 3 because its square is 9.
    if (glm::dot(offset, offset) > radius * radius) return false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::Vector3 viewport = camera->WorldToViewportPoint(point);
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return false;
    const LayerManager* layers = LayerManager::Instance();
    const int32_t mask = layers ? layers->buildBlockerLayerMask : 0;
    engine::RaycastHit hits[10];
    // A single blocker is enough to fail, so the ten slots for hits limit nothing. The ray reaches
    // 50 units.
    return engine::Physics::RaycastNonAlloc(camera->ViewportPointToRay(viewport), hits, 50.0f, mask) == 0;
}

// Switches movement and camera together. Either part may be missing, and the other is still
// switched.
void Player::SetControlActive(bool active) {
    if (fpsController) fpsController->gameObject().SetActive(active);
    if (cameraControll) cameraControll->SetActive(active);
}
