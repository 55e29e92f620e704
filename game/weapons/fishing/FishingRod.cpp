/*
 * Runs a cast from the throw to the catch. On the owner's copy, Update reads the input, draws the
 * fish and starts the throw; the throw, its stop and the catch animation run locally first and are
 * then sent to the other peers. FlyCorkScript releases the float, waits for it to land and sets
 * fishing, which opens the way to CancelFishing and CatchFish. The corkFlyingSwing flag holds back
 * all input during the flight. Deactivation and changes of the player's state also bring the float
 * back and restore the HUD.
 */
#include "game/weapons/fishing/FishingRod.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/utils/legacy/WeightedRandomizer.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishCatchZone.hpp"
#include "game/weapons/fishing/FishingZone.hpp"

namespace {

constexpr const char* kRpcStartFly = "RPC_StartFlyCorkScript";
constexpr const char* kRpcStopFly = "RPC_StopFlyCorkScript";
constexpr const char* kRpcCatchAnimation = "RPC_CatchFishAnimation";
constexpr float kWindUpSeconds = 0.5f;
// Longest line the float's spring joint allows during the throw; the joint would pull the float
// back if the target lay further away than this.
constexpr float kThrowLineLength = 10.5f;
constexpr float kArmEaseRate = 5.0f;

using HudObject = engine::Ref<engine::SceneObject> BaseUIManager::*;

// The element is passed as a member pointer so that the checks for a missing manager or element
// sit in one place; without either, the call does nothing.
void Show(HudObject object, bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->*object) (ui->*object)->SetActive(shown);
}

// Without a game manager the player counts as being off the island, so fishing stays available.
bool OnIsland() {
    const auto* manager = Torvane::GameManager::Instance();
    return manager && manager->IsIsland;
}

void PlaySound(const engine::Guid& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(sound);
}

// The window is told to open or close only when that changes its state, so callers may repeat the
// call freely.
void SetHotbarOpen(bool open) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->BottomPanelWindow) return;
    if (open && !ui->BottomPanelWindow->IsOpenWindow()) ui->BottomPanelWindow->OpenWindow();
    if (!open && ui->BottomPanelWindow->IsOpenWindow()) ui->BottomPanelWindow->CloseWindow();
}

void SetMainButtons(bool usable) {
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->ToggleAccessMainButton(usable);
}

void SetInventoryUsable(bool usable) {
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->SetCanUseInventory(usable);
}

// The launch velocity that carries the float from `from` onto `target`: up at about 41 degrees,
// at the speed of a 60-degree throw over the distance to the target moved by the height difference.
engine::Vector3 ThrowVelocity(const engine::Vector3& from, const engine::Vector3& target) {
    engine::Vector3 flat = target - from;
    flat.y = 0.0f;
    const float flatLength = glm::length(flat);
    // A target straight above or below has no horizontal direction; h stays zero instead of
    // dividing by zero, and the throw then goes straight up.
    const engine::Vector3 h = flatLength < 1e-5f ? engine::Vector3{0.0f} : flat / flatLength;
    const engine::Vector3 direction = glm::normalize(engine::Vector3{h.x, 0.8660254f, h.z});
    const engine::Vector3 line = target - from;
    const float lineLength = glm::length(line);
    const engine::Vector3 aim = lineLength > 0.0f ? target + line / lineLength * (target.y - from.y) : target;
    const float gravity = engine::Physics::gravity().y;
    // Both gravity and the sine are negative, so the quotient is positive. With gravity.y at -9.81
    // and an aim 5 away, 5 * 9.81 / 0.866 is about 56.6, giving a speed of about 7.5. The max
    // keeps the square root defined if gravity does not point down.
    const float speed =
        std::sqrt(std::max(0.0f, glm::length(from - aim) * gravity / std::sin(-120.0f * engine::kDeg2Rad)));
    return direction * speed;
}

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Built on the first call and shared by all rods. Each entry takes calls from the object's owner
// only, and its name must match the one passed to SendToOthers.
const engine::RpcTableBase& FishingRod::rpcTable() const {
    static const auto table =
        engine::RpcTable<FishingRod>()
            .Add(kRpcStartFly, engine::RpcSender::Owner, &FishingRod::RPC_StartFlyCorkScript)
            .Add(kRpcStopFly, engine::RpcSender::Owner, &FishingRod::RPC_StopFlyCorkScript)
            .Add(kRpcCatchAnimation, engine::RpcSender::Owner, &FishingRod::RPC_CatchFishAnimation);
    return table;
}

// Does nothing without a network view or on a copy owned by another peer. The target excludes the
// sender, which is why callers run the RPC method themselves before sending it.
template <class... Args>
void FishingRod::SendToOthers(const char* method, Args&&... args) {
    if (netView && netView->IsMine())
        netView->RPC(method, engine::RpcTarget::Others, std::forward<Args>(args)...);
}

void FishingRod::Awake() {
    if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
}

// Looks the component up on each call and gives null when the rod has no float, so callers check
// the result every time.
Cork* FishingRod::CorkScript() const {
    return cork ? cork->GetComponent<Cork>() : nullptr;
}

// A rod without a network view counts as the player's own, which keeps fishing working without a
// network object.
bool FishingRod::IsOwnCopy() const {
    return !netView || netView->IsMine();
}

void FishingRod::Initialize() {
    PlayerBaseWeapon::Initialize();
    if (Player* owner = PlayerOwner()) {
        fishingZone = owner->fishingZone;
        fishCatchZone = owner->fishCatchZone;
    }
    // The table is rebuilt from empty so that a repeated Initialize does not add entries twice.
    // Each entry holds an index into FishDatas, which must therefore keep its order and size until
    // the next Initialize.
    weightsFishing.clear();
    for (size_t i = 0; i < FishDatas.size(); ++i) weightsFishing.emplace_back(i, FishDatas[i].pValueTaken);
}

void FishingRod::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    showRope = true;
    // Paired with UnsubscribeOwner in OnDeactivate; the subscription must not outlive the rod's
    // active time.
    Player::PlayerStateChanged().Subscribe(this, &FishingRod::PlayerStateChanged);
    ToggleMeshRenderer(true);
    transform().SetLocalEulerAngles(engine::Vector3{0.0f});
    if (Cork* float_ = CorkScript(); float_ && float_->joint)
        float_->joint->SetAnchor(engine::Vector3{0.0f, 0.001f, 0.0f});
    Player* owner = PlayerOwner();
    // Only the local player standing still gets the cast marker and the start button. On the
    // island the marker stays hidden, while the button still shows and Update answers a press with
    // a message.
    if (owner && owner->IsStaying() && owner->IsLocal()) {
        if (fishingZone && !OnIsland()) fishingZone->gameObject().SetActive(true);
        Show(&BaseUIManager::fishingStart, true);
    }
    ActiveObject();
}

void FishingRod::HideAllFish() {
    for (const FishData& fish : FishDatas) fish.DeactiveAll();
}

void FishingRod::ResetRodRotation() {
    transform().SetLocalEulerAngles(engine::Vector3{0.0f});
}

void FishingRod::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    // The teardown below runs once per activation. Clearing the flag first also makes
    // PlayerStateChanged ignore any event raised while it runs.
    if (!wasActivate) return;
    wasActivate = false;
    StopReelLoopSound();
    ToggleMeshRenderer(true);
    SetMainButtons(true);
    Player::PlayerStateChanged().UnsubscribeOwner(this);
    SetInventoryUsable(true);
    Show(&BaseUIManager::crosshairPlayer, true);
    if (fishingZone) {
        fishingZone->gameObject().SetActive(false);
        fishingZone->Reset();
    }
    if (fishCatchZone) fishCatchZone->gameObject().SetActive(false);
    for (HudObject button :
         {&BaseUIManager::fishingStart, &BaseUIManager::fishingFinish, &BaseUIManager::cancelActionButton})
        Show(button, false);
    fishing = false;
    // ResetImmidiatly, not its RPC_ form, is called here because it also returns the float on the
    // other peers when this is the owner's copy.
    if (Cork* float_ = CorkScript()) float_->ResetImmidiatly();
    HideAllFish();
    corkFlyingSwing = false;
    Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->armBase)
        owner->armsAnimator->armBase->SetLocalRotation(engine::kIdentityRotation);
    // The hotbar comes back only for the local player and only during play, so putting the rod
    // away does not open it over the main menu or the pause screen.
    const auto* manager = Torvane::GameManager::Instance();
    if (owner && owner->IsLocal() && manager && manager->gameState() != Torvane::GameState::MainMenu &&
        manager->gameState() != Torvane::GameState::Pause)
        SetHotbarOpen(true);
    if (owner && owner->cameraControll) owner->cameraControll->DisableLookCork();
    DeactiveObject();
}

// showRope also gates the line's end points in Update, so a hidden rope is no longer moved.
void FishingRod::ToggleMeshRenderer(bool visible) {
    showRope = visible;
    if (lr) lr->SetEnabled(visible);
    if (rodView) rodView->SetActive(visible);
}

void FishingRod::MoveRod(float rodX) {
    Player* owner = PlayerOwner();
    if (!owner) return;
    // Maps rodX from 0..1 to a yaw of -7.5 to 7.5 degrees: 0 gives -7.5, 0.5 gives 0 and 1 gives
    // 7.5. Values outside the range are not clamped.
    angle = rodX * 15.0f - 7.5f;
    if (!owner->armsAnimator || !owner->armsAnimator->armBase) return;
    engine::Transform& arm = *owner->armsAnimator->armBase;
    const engine::Vector3 euler = arm.localEulerAngles();
    arm.SetLocalEulerAngles(engine::Vector3{euler.x, angle, euler.z});
}

float FishingRod::GetAngle() {
    float yaw = transform().localEulerAngles().y;
    // Euler angles may be reported as 0 to 360, so a small left turn reads as a large one. A yaw
    // of 352.5 becomes -7.5 and returns 0; without the wrap it would return 24.
    if (yaw > 180.0f) yaw -= 360.0f;
    angle = yaw;
    return (angle + 7.5f) / 15.0f;
}

// Decides the catch before the float is even thrown: the drawn entry sets currentFishTaken, which
// CatchFish later hands out, and its config tunes both the circle and the float. With an empty
// table the catch is None.
void FishingRod::SetupDifficulty() {
    if (weightsFishing.empty()) {
        currentFishTaken = Torvane::ItemType::None;
        return;
    }
    const WeightedRandomizer<size_t> draw(weightsFishing);
    if (draw.totalSum <= 0) return;
    const FishData& fish = FishDatas[draw.TakeOne()];
    currentFishTaken = fish.fishType;
    if (!fish.difficultyConfig) return;
    if (fishCatchZone) fishCatchZone->SetupDifficulty(*fish.difficultyConfig);
    if (Cork* float_ = CorkScript()) float_->SetupDifficulty(*fish.difficultyConfig);
}

void FishingRod::Update() {
    Cork* float_ = CorkScript();
    // Comes before the ownership check so that the line follows the float on every peer's copy.
    if (showRope && lr && float_ && rodTop) {
        lr->SetPosition(0, float_->corkTop ? float_->corkTop->position() : float_->transform().position());
        lr->SetPosition(1, rodTop->position());
    }
    Player* owner = PlayerOwner();
    // Past this point only the owner's copy of a standing player goes on. During the wind-up and
    // the flight nothing below runs, so a cast can be neither cancelled nor repeated until the
    // float lands.
    if (!IsOwnCopy() || !owner || !owner->IsStaying() || corkFlyingSwing) return;
    if (!fishing) Show(&BaseUIManager::fishingStart, true);
    if (fishingZone && fishingZone->gameObject().activeSelf() && owner->armsAnimator &&
        owner->armsAnimator->armBase) {
        engine::Transform& arm = *owner->armsAnimator->armBase;
        const engine::Quaternion current = arm.localRotation();
        // The absolute value is needed because a quaternion and its negation are the same
        // rotation. The threshold stops the easing at about 0.16 degrees from rest.
        if (std::fabs(glm::dot(current, engine::kIdentityRotation)) <= 0.999999f) {
            // At 60 frames a second t is about 0.083, so each frame removes roughly a twelfth of
            // the turn. The cap at 1 keeps a long frame from swinging the arm past its rest pose.
            const float t = std::min(1.0f, kArmEaseRate * engine::App::Current().time().deltaTime());
            arm.SetLocalRotation(glm::normalize(current * (1.0f - t) + engine::kIdentityRotation * t));
        }
    }
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!input) return;
    const auto* manager = Torvane::GameManager::Instance();
    const bool otherAction = owner->Interactions && owner->Interactions->doActionFrame;
    const bool taking = owner->armsAnimator && owner->armsAnimator->IsItemTakeAnim();
    // The same button may serve other actions, so a cast needs a release that is not over the UI,
    // with nothing to interact with, no item being taken and no other action in this frame.
    if (!fishing && !Torvane::InputSystem::InputController::IsClickUpUI() &&
        input->Input().startingFishingUp && !(manager && manager->CanInteract()) && !taking && !otherAction) {
        if (OnIsland()) {
            if (auto* toasts = TopMessagingInfoController::Instance()) toasts->CantUseItemOnIsland();
            return;
        }
        if (fishingZone && fishingZone->IsFree()) {
            // The draw has to come before the swing, so that the float and the circle already have
            // this fish's settings when the float lands.
            SetupDifficulty();
            SwingFishingRod();
        }
    }
    if (float_ && float_->onWater && needRotateToCorkOnWater) TurnTowardsFloat();
    if (!fishing) return;
    if (input->Input().cancelActionUp) CancelFishing();
    const BaseUIManager* ui = BaseUIManager::Instance();
    // fishing is tested again because CancelFishing may just have cleared it; when both buttons
    // are released in one frame, the cancel wins. The visible button is the sign that the float is
    // inside a fully shrunk circle.
    if (fishing && ui && IsShown(ui->fishingFinish) && input->Input().finishFishingUp) CatchFish();
}

// Turns the rod about its own z axis until its local -y axis points at the float. A float already
// along -y gives theta 90, and the -90 that follows cancels it, so repeated calls settle instead
// of spinning.
void FishingRod::TurnTowardsFloat() {
    const Cork* float_ = CorkScript();
    if (!float_) return;
    engine::Transform& self = transform();
    const engine::Vector3 towards = float_->transform().position() - self.position();
    // A float at the rod's own position has no direction, and normalizing it would put NaN into
    // the rotation.
    if (glm::length(towards) < 1e-6f) return;
    const engine::Vector3 v = glm::normalize(self.InverseTransformDirection(towards));
    const float theta = std::atan2(-v.y, -v.x) * engine::kRad2Deg;
    self.SetRotation(self.rotation() * engine::Euler(0.0f, 0.0f, theta) * engine::Euler(0.0f, 0.0f, -90.0f));
}

void FishingRod::SwingFishingRod() {
    PlaySound(z_SoundConst::Event::Character_Items_pl_fishingrod_start);
    SetHotbarOpen(false);
    Show(&BaseUIManager::fishingStart, false);
    Show(&BaseUIManager::cancelActionButton, true);
    SetMainButtons(false);
    Show(&BaseUIManager::crosshairPlayer, false);
    SetInventoryUsable(false);
    // The target is fixed once, here, and sent along with the call, so every peer throws at the
    // same point even if its own marker stands elsewhere.
    const engine::Vector3 target = fishingZone ? fishingZone->transform().position() : transform().position();
    RPC_StartFlyCorkScript(target);
    SendToOthers(kRpcStartFly, target);
}

void FishingRod::RPC_StartFlyCorkScript(const engine::Vector3& target) {
    // A NaN or infinite component would pass through the throw velocity into the physics body, so
    // the cast is dropped before any animation or routine starts.
    if (!Finite(target)) {
        engine::LogWarning("A cast towards a target that is not finite is dropped", this);
        return;
    }
    if (cachedAnimator) cachedAnimator->SetTrigger("RodSwing");
    Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) owner->armsAnimator->StartFlyCorkAnim();
    // The handle is kept so that RPC_StopFlyCorkScript can end this flight alone and leave other
    // routines running.
    flight_ = StartRoutine(FlyCorkScript(target));
}

void FishingRod::RPC_StopFlyCorkScript() {
    if (cachedAnimator) cachedAnimator->SetTrigger("Reset");
    Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) owner->armsAnimator->FishingRod_RodPullAnim();
    StopRoutine(flight_);
}

void FishingRod::RPC_CatchFishAnimation(int32_t catchItem) {
    Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator)
        owner->armsAnimator->CatchFishAnim(static_cast<Torvane::ItemType>(catchItem));
    if (cachedAnimator) cachedAnimator->SetTrigger("FishCatch");
}

// Runs on each peer that plays the cast: wind-up, release, flight, landing. The two waits split it
// over many frames, and the float is checked again after each because it may be gone by then.
engine::Routine FishingRod::FlyCorkScript(engine::Vector3 target) {
    corkFlyingSwing = true;
    Player* owner = PlayerOwner();
    if (owner && owner->cameraControll && cork) owner->cameraControll->SetCorkLook(cork.get());
    co_await engine::WaitForSeconds(kWindUpSeconds);
    Cork* float_ = CorkScript();
    if (!float_) co_return;
    // Keeps the world pose, so the float leaves from the rod's tip without a jump and no longer
    // follows the rod's movement.
    float_->transform().SetParent(nullptr, true);
    // A kinematic body ignores forces, so this has to precede the AddForce below.
    if (float_->cachedRigidbody) float_->cachedRigidbody->SetIsKinematic(false);
    if (float_->joint) float_->joint->SetMaxDistance(kThrowLineLength);
    float_->isFreeFromRod = true;
    if (engine::Rigidbody* body = float_->cachedRigidbody.get()) {
        // The throw is added to the current velocity; clearing it first makes the launch exactly
        // what ThrowVelocity computed.
        body->SetVelocity(engine::Vector3{0.0f});
        body->SetAngularVelocity(engine::Vector3{0.0f});
        body->AddForce(ThrowVelocity(float_->transform().position(), target),
                       engine::ForceMode::VelocityChange);
    }
    const engine::Ref<Cork> watched(*float_);
    // Named first: g++ 12 would destroy the owning capture twice inside the co_await expression.
    engine::Wait landed = engine::WaitUntil([watched] { return !watched || watched->onWater; });
    co_await landed;
    if (!watched) co_return;
    // Puts the float exactly on the target, so differences between the peers' physics do not leave
    // it in different places.
    watched->transform().SetPosition(target);
    // From here Update accepts cancel and finish, once corkFlyingSwing is cleared below.
    fishing = true;
    if (owner && owner->cameraControll) owner->cameraControll->EnableLookCork();
    corkFlyingSwing = false;
    if (fishingZone) fishingZone->checkingZoneNow = false;
}

// showMarker decides whether the cast marker stays visible for a new cast; the marker is reset
// either way.
void FishingRod::EndCast(bool showMarker) {
    if (fishingZone) {
        fishingZone->gameObject().SetActive(showMarker);
        fishingZone->Reset();
    }
    if (fishCatchZone) fishCatchZone->gameObject().SetActive(false);
    if (Cork* float_ = CorkScript()) float_->ResetImmidiatly();
    HideAllFish();
}

void FishingRod::CancelFishing() {
    PlaySound(z_SoundConst::Event::Environment_env_bobber);
    StopReelLoopSound();
    // Stopping the flight comes before the float's reset in EndCast. A peer still replaying the
    // throw could otherwise finish it afterwards and put the returned float back on the target.
    RPC_StopFlyCorkScript();
    SendToOthers(kRpcStopFly);
    Player* owner = PlayerOwner();
    if (owner && owner->cameraControll) owner->cameraControll->DisableLookCork();
    fishing = false;
    ResetRodRotation();
    EndCast(true);
    if (auto* input = Torvane::InputSystem::InputController::Instance()) input->ResetControll();
    SetHotbarOpen(true);
    Show(&BaseUIManager::crosshairPlayer, true);
    SetMainButtons(true);
    Show(&BaseUIManager::fishingStart, true);
    Show(&BaseUIManager::fishingFinish, false);
    Show(&BaseUIManager::cancelActionButton, false);
}

// Hands out the fish drawn at the start of the cast. The float and the HUD are put back first,
// then the catch is counted, shown on the hook, stored and saved.
void FishingRod::CatchFish() {
    PlaySound(z_SoundConst::Event::Character_Items_pl_fishingrod_pulloutfish);
    StopReelLoopSound();
    Show(&BaseUIManager::fishingStart, true);
    Show(&BaseUIManager::fishingFinish, false);
    Show(&BaseUIManager::cancelActionButton, false);
    Player* owner = PlayerOwner();
    if (owner && owner->cameraControll) owner->cameraControll->DisableLookCork();
    if (Cork* float_ = CorkScript()) float_->ResetImmidiatly();
    if (fishingZone) {
        fishingZone->gameObject().SetActive(true);
        fishingZone->Reset();
    }
    if (fishCatchZone) fishCatchZone->gameObject().SetActive(false);
    StatsManager::AddStat(StatisticsId::FishCatch, 1);
    for (const FishData& fish : FishDatas) {
        // The entry matching the drawn type gets its model shown on the hook, and the others are
        // hidden, which also clears the model of an earlier catch.
        if (fish.fishInCork) fish.fishInCork->SetActive(fish.fishType == currentFishTaken);
        if (fish.fishInHand) fish.fishInHand->SetActive(false);
    }
    RPC_CatchFishAnimation(static_cast<int32_t>(currentFishTaken));
    SendToOthers(kRpcCatchAnimation, static_cast<int32_t>(currentFishTaken));
    ResetRodRotation();
    // An old shoe still counts in the statistics and plays the catch animation, but it never
    // enters the inventory.
    if (currentFishTaken != kOldShoe) AddCatchItemIventory(currentFishTaken);
    // Saved after the item is added, so the player's data already includes the catch.
    if (SaveLoadManager* save = SaveLoadManager::Instance(); save && owner)
        save->UpdatePlayerSaveData(owner->GetSaveData());
    // Remembers the slot in use at the catch. SetAnimationTakenFish wears down this slot later,
    // even if the player has selected another one by then.
    lastFishingSlot = owner && owner->Inventory && owner->Inventory->activeSlot
                          ? owner->Inventory->activeSlot->slotModel
                          : engine::Ref<Torvane::UI::Slots::SlotModel>();
    SetMainButtons(true);
    SetHotbarOpen(true);
    Show(&BaseUIManager::fishingFinish, false);
    Show(&BaseUIManager::crosshairPlayer, true);
    if (auto* events = z_GameEventManager::Instance()) events->Raise(z_GameEventId::FishCatch);
}

void FishingRod::AddCatchItemIventory(Torvane::ItemType item) {
    Player* owner = PlayerOwner();
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    // A positive result from AddItem is taken to mean that the item did not fit. The player then
    // sees the full-inventory message, and the catch stays counted.
    if (!owner || !owner->Inventory || owner->Inventory->AddItem(item, 1, true) > 0) {
        if (toasts) toasts->ShowMessage_InventoryFull();
        return;
    }
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    const auto* definition = items ? items->GetBaseItem(item) : nullptr;
    if (toasts && definition) toasts->ShowMessage_AddItem(*definition, 1);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

// Goes straight to the catch without a cast or the finish button, so the item is whatever
// currentFishTaken holds from the last draw.
void FishingRod::TestCatchFish() {
    if (Cork* float_ = CorkScript()) float_->ChangeState(Cork::CorkState::AngryFish);
    CatchFish();
}

void FishingRod::SetAnimationTakenFish(bool value) {
    // Only a false value acts, charging the rod's wear for the catch. Nothing is charged when no
    // slot was remembered or when the world's options turn item damage off.
    if (value || !lastFishingSlot || LoadedWorldOptions().DamageItemType == ::DamageItemType::None) return;
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    if (!items) return;
    items->DamageItem(*lastFishingSlot);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
    Player* owner = PlayerOwner();
    if (SaveLoadManager* save = SaveLoadManager::Instance(); save && owner)
        save->UpdatePlayerSaveData(owner->GetSaveData());
}

// May be called every frame: a loop that is already playing is not started again.
void FishingRod::PlayReelLoopSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayIfNotPlayed(ReelSound());
}

void FishingRod::StopReelLoopSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->GetEvent(ReelSound()).Stop(engine::StopMode::AllowFadeout);
}

void FishingRod::PlayerStateChanged(PlayerState state) {
    Player* owner = PlayerOwner();
    // The event carries only a state, not whose it is, so a state that differs from the owner's
    // current one is ignored.
    if (!owner || owner->CurrentState() != state || !wasActivate) return;
    const bool island = OnIsland();
    // Standing again only brings the marker back. Every other state goes on below to end the cast
    // and return the float.
    if (state == PlayerState::Stay) {
        if (fishingZone && !island) fishingZone->gameObject().SetActive(true);
        return;
    }
    corkFlyingSwing = false;
    if (state == PlayerState::Fly) {
        StopReelLoopSound();
        // Ends a throw in progress before the float is reset below; the routine would otherwise
        // carry on and release it again.
        StopAllRoutines();
        if (cachedAnimator) cachedAnimator->SetTrigger("Reset");
    }
    if (owner->armsAnimator) owner->armsAnimator->FishingRod_RodPullAnim();
    if (owner->cameraControll) owner->cameraControll->DisableLookCork();
    fishing = false;
    ResetRodRotation();
    if (fishingZone && !island) {
        fishingZone->gameObject().SetActive(true);
        fishingZone->Reset();
    }
    if (fishCatchZone) fishCatchZone->gameObject().SetActive(false);
    if (Cork* float_ = CorkScript()) float_->ResetImmidiatly();
    HideAllFish();
    if (auto* input = Torvane::InputSystem::InputController::Instance()) input->ResetControll();
    SetHotbarOpen(true);
    Show(&BaseUIManager::crosshairPlayer, true);
    if (state == PlayerState::Fly)
        SetMainButtons(true);
    else
        SetInventoryUsable(true);
    // Only a flying player may cast again; seated, asleep or swimming the start button stays away.
    Show(&BaseUIManager::fishingStart, state == PlayerState::Fly);
    Show(&BaseUIManager::fishingFinish, false);
    // The marker was switched on for its reset above; in any state but Fly it is hidden again,
    // since no cast can start there.
    if (state != PlayerState::Fly && fishingZone) fishingZone->gameObject().SetActive(false);
}
