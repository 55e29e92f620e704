/*
 * Runs the thrown hook as a state machine on its owning client. LateUpdate feeds the input to
 * UpdateState, which moves from Idle through Swing, PreThrow, Throw and PostThrow to RopePull, and
 * PickupHook leads back to Idle. ChangeStateForce does the work of entering a state, the Update
 * methods the work of each frame. Other clients don't simulate: they follow two RPCs that attach
 * or detach the hook, and draw the rope according to its parent. While hookedItem is set, the rope
 * pulls without held input, and FixedUpdate tells that object when pulling starts or stops.
 */
#include "game/weapons/Hook.hpp"

#include <algorithm>
#include <initializer_list>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/Axe.hpp"

namespace {

using Torvane::GameState;
using Torvane::ItemType;

// The same constants serve to register and to send the calls, so both sides agree on the names.
constexpr const char* kRpcUnParent = "RPC_UnParent";
constexpr const char* kRpcSetParentHand = "RPC_SetParentHand";
// Names the delayed call that forgets a released catch.
constexpr const char* kResetHookedItem = "ResetHookedItem";
// The throw impulse is the vector from camera to hookTarget times force, divided by this. With
// force 10 and a target 8 units away its size is 8 * 10 / 40 = 2.
constexpr float kThrowDivisor = 40.0f;
// Beyond this distance from the hand the pull adds impulses up to kSlowFar, nearer only up to
// kSlowNear, so the rope comes in slower at the end.
constexpr float kFarFromHand = 4.0f;
constexpr float kSlowFar = 3.0f;
constexpr float kSlowNear = 2.0f;
// Both reaches are added to the camera's distance, so a view drawn back by 4 units probes 54 and 7
// units ahead.
constexpr float kRaftRayReach = 50.0f;
constexpr float kBlockRayReach = 3.0f;

BaseUIManager* Ui() {
    return BaseUIManager::Instance();
}

using shown_object::SetShown;

bool IsOneOf(GameState state, std::initializer_list<GameState> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Reopens the hotbar when the game is in one of the states.
void ReopenHotbar(std::initializer_list<GameState> states) {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    BaseUIManager* ui = Ui();
    // Without a manager the game state is unknown, and the hotbar stays as it is.
    if (!manager || !ui || !ui->BottomPanelWindow || !IsOneOf(manager->gameState(), states)) return;
    if (!ui->BottomPanelWindow->IsOpenWindow()) ui->BottomPanelWindow->OpenWindow();
}

void CloseHotbar() {
    BaseUIManager* ui = Ui();
    if (ui && ui->BottomPanelWindow && ui->BottomPanelWindow->IsOpenWindow())
        ui->BottomPanelWindow->CloseWindow();
}

void SetProgress(float fill) {
    if (BaseUIManager* ui = Ui())
        if (ui->hookProgressBarImage) ui->hookProgressBarImage->SetFillAmount(fill);
}

void ShowProgressBar(bool shown) {
    if (BaseUIManager* ui = Ui()) SetShown(ui->hookProgressBar, shown);
}

void HideProgressBar() {
    ShowProgressBar(false);
    // The fill is emptied as well, so the bar doesn't reappear with the force of an earlier swing.
    SetProgress(0.0f);
}

void AllowInventory(bool allowed) {
    if (BaseUIManager* ui = Ui()) ui->SetCanUseInventory(allowed);
}

void AccessMainButtons(bool allowed) {
    if (BaseUIManager* ui = Ui()) ui->ToggleAccessMainButton(allowed);
}

// Prefers the owner's own camera and falls back to the engine's main one; callers check the result
// for null.
engine::Camera* MainCameraOf(Player* owner) {
    if (owner && owner->cameraControll && owner->cameraControll->mainCamera)
        return owner->cameraControll->mainCamera.get();
    return engine::Camera::main();
}

}  // namespace

const engine::RpcTableBase& Hook::rpcTable() const {
    // One table, built on first use, serves every hook. Both calls are registered with the owner
    // as sender, as the owner alone decides where the hook hangs.
    static const auto table = engine::RpcTable<Hook>()
                                  .Add(kRpcUnParent, engine::RpcSender::Owner, &Hook::RPC_UnParent)
                                  .Add(kRpcSetParentHand, engine::RpcSender::Owner, &Hook::RPC_SetParentHand);
    return table;
}

void Hook::Awake() {
    if (!netView) netView = GetComponent<engine::NetworkView>();
}

bool Hook::IsOwner() {
    // Decides who simulates the hook. Code for the interface asks IsLocalOwner instead, since a
    // hook without a network view has no other measure of ownership.
    return netView ? netView->IsMine() : IsLocalOwner();
}

bool Hook::SendsToOthers() {
    // Outside a room there is nobody to tell, so the attach and detach calls stay local.
    return netView && netView->IsMine() && LobbyController::InRoom();
}

bool Hook::OwnerStands() {
    const Player* owner = PlayerOwner();
    return owner && (owner->CurrentState() == PlayerState::Stay || owner->CurrentState() == PlayerState::Fly);
}

bool Hook::OwnerOnRaft() {
    const Player* owner = PlayerOwner();
    return owner && owner->fpsController && owner->fpsController->onDovo;
}

ActiveItem* Hook::activeSlot() {
    Player* owner = PlayerOwner();
    return owner && owner->Inventory ? owner->Inventory->activeSlot.get() : nullptr;
}

// --- activation ---

void Hook::OnActivate(bool isStrong) {
    _isStrong = isStrong;
    if (_hookView) _hookView->SetView(isStrong);
    const int32_t item =
        static_cast<int32_t>(isStrong ? ItemType::HookWithRopeDurable : ItemType::HookWithRope);
    if (Player* owner = PlayerOwner();
        owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != item)
        owner->armsAnimator->SetAnimItemType(item);
    // Only the normal hook wears a chosen skin. It is applied again here because the durable hook
    // may have been shown since it was chosen.
    if (!isStrong && !_selectedSkin.id.empty() && _playerHookCustomization)
        _playerHookCustomization->hookCustomization.Activate(_selectedSkin.id);
    hookConfiguration = isStrong ? durableConfiguration : normalConfiguration;
    OnActivate();
}

void Hook::OnActivate() {
    // On a hook that is already active, the base activation, input reset and state entry are
    // skipped, although the overload above has by then switched the view, animation item and
    // configuration.
    if (wasActivate) return;
    PlayerBaseWeapon::OnActivate();
    Torvane::Weapons::ResetLocalInput(*this);
    DrawRopeInHand();
    if (lr) lr->gameObject().SetActive(true);
    if (handFinder) handFinder->gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (handFinder) handFinder->gameObject().SetActive(true);
    // Deactivation leaves the state at None, so taking the hook out again runs the full Idle
    // entry.
    if (currentState != HookState::Idle) ChangeStateForce(HookState::Idle);
}

void Hook::Initialize() {
    PlayerBaseWeapon::Initialize();
    if (!cachedRB) cachedRB = GetComponent<engine::Rigidbody>();
    if (!meshCollider) meshCollider = GetComponent<engine::BoxCollider>();
    if (!handFinderRB && handFinder)
        if (engine::Rigidbody* body = handFinder->gameObject().GetComponentInParent<engine::Rigidbody>(true))
            handFinderRB = *body;
    // The rest pose is local to the hand. Without a parent the local values would be world
    // coordinates, and RPC_SetParentHand would later place the hook wrongly with them.
    if (transform().parent()) {
        initPosition = transform().localPosition();
        initRotation = transform().localRotation();
    }
    // Turns the model's own axes to fit the look rotation; LateUpdate multiplies it in whenever
    // the hook faces lookAtTarget.
    rightToUpQuaternion = engine::Euler(rightToTop);
    if (engine::Camera* camera = MainCameraOf(PlayerOwner())) lookAtTarget = camera->transform();
    lookAt = false;
}

void Hook::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    // Cleared before the state change, which lets PickupHook notice that wear has put the hook
    // away during its call.
    wasActivate = false;
    if (currentState != HookState::None) ChangeStateForce(HookState::None);
}

void Hook::OnWelcomeBeginAnim() {
    if (!wasActivate) return;
    // The state is kept aside and set directly, without its entry code, so a hook out at sea isn't
    // recalled by the greeting. UpdateState does nothing in WelcomeTradeDovo.
    prevState = currentState;
    currentState = HookState::WelcomeTradeDovo;
    if (lr) lr->gameObject().SetActive(false);
    if (handFinder) handFinder->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void Hook::OnWelcomeEndAnim() {
    if (!wasActivate) return;
    // A swing depends on the input being held and released, so it isn't resumed: the hook comes
    // back idle and the player starts a new swing. Other states go on where they were.
    currentState = prevState == HookState::Swing ? HookState::Idle : prevState;
    gameObject().SetActive(true);
    if (handFinder) {
        handFinder->gameObject().SetActive(false);
        handFinder->gameObject().SetActive(true);
    }
    if (lr) lr->gameObject().SetActive(true);
    DrawRopeInHand();
}

// --- body, parent and camera ---

void Hook::SetBodyKinematic(bool kinematic) {
    if (cachedRB) cachedRB->SetIsKinematic(kinematic);
}

void Hook::SetColliderOn(bool on) {
    if (meshCollider) meshCollider->SetEnabled(on);
}

void Hook::UnParent() {
    // Frees the hook for physics: no parent, no constraints, not kinematic, collider on. Entries
    // that only need a clean start, such as Idle, call this first and make the body kinematic
    // again afterwards.
    transform().SetParent(nullptr);
    if (cachedRB) cachedRB->SetConstraints(engine::RigidbodyConstraints::None);
    SetBodyKinematic(false);
    lookAt = false;
    SetColliderOn(true);
    if (SendsToOthers()) netView->RPC(kRpcUnParent, engine::RpcTarget::Others);
}

void Hook::SetParent(engine::Transform& parent) {
    transform().SetParent(&parent);
    // A kinematic body matters twice here: the hook follows its parent instead of physics, and
    // LateUpdate, which turns the collider on for any body that isn't kinematic, leaves it off.
    SetBodyKinematic(true);
    if (cachedRB) cachedRB->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    lookAt = true;
    SetColliderOn(false);
}

void Hook::RPC_SetParentHand() {
    // Takes the hand as parent without keeping the world position, then sets the stored rest pose.
    // It is both the receiver of the call and the local half of ReturnToHand, so it must not send
    // anything itself.
    transform().SetParent(hand.get(), false);
    transform().SetLocalPosition(initPosition);
    transform().SetLocalRotation(initRotation);
}

void Hook::RPC_UnParent() {
    // Receivers only drop the parent; body, constraints and collider are handled on the owning
    // client by UnParent.
    transform().SetParent(nullptr);
}

void Hook::ReturnToHand() {
    RPC_SetParentHand();
    if (SendsToOthers()) netView->RPC(kRpcSetParentHand, engine::RpcTarget::Others);
}

void Hook::LookToHook(bool look) {
    Player* owner = PlayerOwner();
    if (!owner || !owner->IsLocal() || !owner->cameraControll) return;
    owner->cameraControll->SetLookToHook(look);
    if (look) owner->cameraControll->lookTransform = transform();
}

void Hook::StopRopeSound(bool fade) {
    // The flag pairs each stop with one start: UpdateRopePull plays the loop only while it is
    // false, so without it a new loop would start every frame of the pull.
    if (!ropeIsPlaying) return;
    ropeSound_.Stop(fade ? engine::StopMode::AllowFadeout : engine::StopMode::Immediate);
    ropeIsPlaying = false;
}

void Hook::SetHandL() {
    handL = true;
    handR = false;
}

void Hook::SetHandR() {
    handR = true;
    handL = false;
}

// --- the caught object ---

void Hook::UnPullingHookedItem() {
    // Only the owning client reports pulling to the object, as in FixedUpdate.
    if (IsOwner() && hookedItem) hookedItem->SetPullingState(false);
}

void Hook::ResetHookedItem() {
    UnPullingHookedItem();
    hookedItem = {};
}

void Hook::ReleaseHookedItem() {
    if (!hookedItem || !IsLocalOwner()) return;
    // The object is let go at once, but the reference lives on for kReleaseDelay, 0.8 seconds,
    // before ResetHookedItem ends the pulling and clears it.
    hookedItem->SetHookedState(false);
    engine::Invoke(
        *this, kResetHookedItem, [this] { ResetHookedItem(); }, kReleaseDelay);
}

// --- skins ---

void Hook::OnChangeSexPlayer(SexPlayerType sex) {
    if (_playerHookCustomization) _playerHookCustomization->currentSexPlayerType = sex;
}

void Hook::SetHookSkin(const CustomizationItem& item, SexPlayerType sex) {
    // The durable hook takes no skin, and neither does a hand of the other type than the one now
    // shown. A refused skin isn't remembered, so a later activation won't apply it.
    if (_isStrong || !item.canChangeHandView || !_playerHookCustomization) return;
    if (sex != _playerHookCustomization->currentSexPlayerType) return;
    _selectedSkin = item;
    _playerHookCustomization->hookCustomization.Activate(item.id);
}

// --- rope line ---

void Hook::DrawRopeInHand() {
    if (!lr) return;
    lr->SetPositionCount(2);
    // The rope end is moved before its position is read; in the other order the line would be
    // drawn to where the end was left by DrawRopeOut.
    if (ropePosZ) ropePosZ->SetLocalPosition(RopePosZInit);
    if (handFinder) lr->SetPosition(0, handFinder->position());
    if (ropePosZ) lr->SetPosition(1, ropePosZ->position());
}

void Hook::DrawRopeSwing() {
    if (!lr) return;
    lr->SetPositionCount(2);
    if (ropePosZ) lr->SetPosition(0, ropePosZ->position());
    if (ropePosR) lr->SetPosition(1, ropePosR->position());
}

void Hook::DrawRopeOut(engine::Transform* middle) {
    if (!lr) return;
    // With the hook out, the line needs three points: the hook's end, the hand that holds the
    // rope, and the loose end, which RopePosZRopeCatch lowers from -0.4 to -6.1 in local height.
    lr->SetPositionCount(3);
    if (ropePosZ) ropePosZ->SetLocalPosition(RopePosZRopeCatch);
    if (handFinder) lr->SetPosition(0, handFinder->position());
    if (middle) lr->SetPosition(1, middle->position());
    if (ropePosZ) lr->SetPosition(2, ropePosZ->position());
}

engine::Transform* Hook::PullHand() {
    // The left hand is also the answer when neither flag is set, as after the Idle entry.
    return handR ? ropePosR.get() : ropePosL.get();
}

// --- states ---

void Hook::ChangeState(HookState state) {
    if (state != currentState) ChangeStateForce(state);
}

void Hook::ChangeStateForce(HookState state) {
    // Set before the entry code runs, because entries call methods that test it: PickupHook from
    // Idle would otherwise enter Idle again without end, and Throw could not move on to PostThrow.
    currentState = state;
    const bool local = IsLocalOwner();
    Player* owner = PlayerOwner();
    switch (state) {
        case HookState::None:
            UnParent();
            if (local) {
                ReopenHotbar({GameState::InGame, GameState::Tutorial});
                if (owner->CanUseInventoryState()) AccessMainButtons(true);
                AllowInventory(true);
                HideProgressBar();
                if (BaseUIManager* ui = Ui()) SetShown(ui->buttonHook, false);
            }
            LookToHook(false);
            // Lets the object go, while the lines further down clear hookedItem at once instead of
            // waiting for the delay: a hook put away holds no catch.
            ReleaseHookedItem();
            SetBodyKinematic(true);
            lookAt = false;
            ReturnToHand();
            inHand = true;
            StopRopeSound(false);
            if (_animatorBridge) _animatorBridge->HookOnChangeStateAnim(state);
            SetHandR();
            DrawRopeInHand();
            UnPullingHookedItem();
            hookedItem = {};
            if (handFinder) handFinder->gameObject().SetActive(false);
            ResetHook();
            if (lr) lr->gameObject().SetActive(false);
            // The object is hidden last, after parent, sound, animation and rope have been put
            // back to rest.
            gameObject().SetActive(false);
            break;
        case HookState::Idle:
            DrawRopeInHand();
            UnParent();
            // Recalls the hook without wear. Entering Idle from PickupHook thus runs the recall
            // twice, but the second pass damages nothing and ends there, as the state is Idle
            // already.
            PickupHook(false);
            if (cachedRB) cachedRB->SetConstraints(engine::RigidbodyConstraints::None);
            SetBodyKinematic(true);
            lookAt = false;
            SetColliderOn(true);
            ReturnToHand();
            if (local) {
                ReopenHotbar({GameState::InGame, GameState::CraftMenu, GameState::BuildingMenu,
                              GameState::RepaintMenu, GameState::Tutorial});
                AccessMainButtons(true);
            }
            LookToHook(false);
            ReleaseHookedItem();
            StopRopeSound(false);
            if (_animatorBridge) _animatorBridge->HookOnChangeStateAnim(state);
            inHand = true;
            // Comes after PickupHook, which chooses the right hand; at rest neither hand holds the
            // rope.
            handL = handR = false;
            death = false;
            force = 0.0f;
            throwTimer = 0.0f;
            if (local) HideProgressBar();
            break;
        case HookState::Swing:
            if (local) SetProgress(0.0f);
            // Each swing builds its force from zero.
            force = 0.0f;
            break;
        case HookState::PreThrow:
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(gameObject(), z_SoundConst::Event::Weapons_Handling_wp_melee_swing_edgy);
            if (local) {
                HideProgressBar();
                AllowInventory(false);
            }
            if (_animatorBridge) _animatorBridge->HookOnChangeStateAnim(state);
            // Puts the rope in the right hand for the throw. It stays there through the pull until
            // the input is released, when UpdateRopePull moves it to the left.
            SetHandR();
            throwTimer = kPreThrowTime;
            break;
        case HookState::Throw:
            Throw();
            break;
        case HookState::PostThrow:
            throwTimer = kPostThrowTime;
            break;
        case HookState::RopePull:
            // Ends the exemption made in Throw: by now the hook has left the thrower, and the two
            // may touch again.
            if (owner && owner->fpsController && meshCollider)
                if (auto* body = owner->fpsController->GetComponent<engine::CharacterController>())
                    engine::Physics::IgnoreCollision(*meshCollider, *body, false);
            if (_animatorBridge) _animatorBridge->HookOnChangeStateAnim(state);
            break;
        case HookState::Die:
            if (local) HideProgressBar();
            if (_animatorBridge) _animatorBridge->HookOnChangeStateAnim(state);
            // Reached from UpdateIdle when the hook in the cell has no condition left: the item is
            // disabled rather than swung.
            if (ActiveItem* slot = activeSlot()) slot->DisableItem();
            ResetHook();
            break;
        case HookState::WelcomeTradeDovo:
            break;
    }
}

void Hook::Throw() {
    Player* owner = PlayerOwner();
    if (owner && owner->cameraControll) owner->cameraControll->RotateToTPSCameraView(true);
    // Detached without sending a call here; LateUpdate notices the changed parent and tells the
    // other clients.
    transform().SetParent(nullptr);
    SetBodyKinematic(false);
    // The hook starts inside or close to the thrower, so it must not collide with the body until
    // RopePull is entered.
    if (owner && owner->fpsController && meshCollider)
        if (auto* body = owner->fpsController->GetComponent<engine::CharacterController>())
            engine::Physics::IgnoreCollision(*meshCollider, *body, true);
    const engine::Camera* camera = MainCameraOf(owner);
    if (cachedRB && hookTarget && camera)
        cachedRB->AddForce((hookTarget->position() - camera->transform().position()) * force / kThrowDivisor,
                           engine::ForceMode::Impulse);
    force = 0.0f;
    throwTimer = 0.0f;
    lookAt = true;
    inHand = false;
    // Throw lasts only for this call: the hook goes straight on to PostThrow, which sets the timer
    // again for the flight.
    ChangeState(HookState::PostThrow);
}

void Hook::ResetHook() {
    death = handL = handR = false;
    inHand = true;
    force = 0.0f;
    throwTimer = 0.0f;
    if (_animatorBridge) _animatorBridge->Hook_ResetHookAnim();
    DrawRopeInHand();
    if (IsLocalOwner()) {
        AllowInventory(true);
        HideProgressBar();
    }
}

void Hook::PickupHook(bool damagedHook) {
    if (damagedHook)
        if (ActiveItem* slot = activeSlot()) {
            // DamageItem can end in OnDeactivate, so wasActivate is compared before and after.
            // Going on after a break would put the hidden hook back into Idle.
            const bool wasActive = wasActivate;
            slot->DamageItem();
            // Wear that broke the hook has put it away already.
            if (wasActive && !wasActivate) return;
        }
    const bool local = IsLocalOwner();
    if (local) {
        ReopenHotbar({GameState::InGame});
        if (PlayerOwner()->CanUseInventoryState()) AccessMainButtons(true);
        HideProgressBar();
    }
    LookToHook(false);
    ReleaseHookedItem();
    if (cachedRB) {
        // The speed is removed while the body is still free, so the hook doesn't carry its flight
        // into the next throw.
        cachedRB->SetVelocity(engine::Vector3(0.0f));
        cachedRB->SetAngularVelocity(engine::Vector3(0.0f));
    }
    SetBodyKinematic(true);
    lookAt = false;
    ReturnToHand();
    inHand = true;
    StopRopeSound(false);
    if (_animatorBridge) {
        _animatorBridge->Hook_SetPullingAnim(false);
        _animatorBridge->Hook_SetIdleAnim(true);
    }
    SetHandR();
    DrawRopeInHand();
    // Covers a recall during a throw or pull; the Idle entry then resets force, timer and hands.
    if (currentState != HookState::Idle) ChangeStateForce(HookState::Idle);
}

// --- frame steps ---

void Hook::FixedUpdate() {
    if (!IsOwner()) return;
    if (!hookedItem) {
        // Forgetting the last report makes the first pull of the next catch count as a change, so
        // the new object is told.
        isPullingLast = false;
        return;
    }
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // hookForcedHeld_ carries over from the last LateUpdate, where UpdateRopePull sets it while a
    // catch is reeled in without the input.
    const bool held = (input && input->Input().hook) || hookForcedHeld_;
    const bool pulling = held && OwnerOnRaft();
    // The object hears only of changes, not of every physics step.
    if (pulling == isPullingLast) return;
    hookedItem->SetPullingState(pulling);
    isPullingLast = pulling;
}

void Hook::LateUpdate() {
    if (netView && netView->IsMine()) {
        engine::Transform* parent = transform().parent();
        // Watching the parent catches changes made without a call of their own, such as the one in
        // Throw. UnParent and ReturnToHand also send directly; a repeated call only sets the same
        // parent again. A parent other than the hand sends nothing.
        if (parent != lastParent.get()) {
            lastParent = parent ? engine::Ref<engine::Transform>(*parent) : engine::Ref<engine::Transform>();
            if (parent && parent == hand.get()) {
                if (SendsToOthers()) netView->RPC(kRpcSetParentHand, engine::RpcTarget::Others);
            } else if (!parent && SendsToOthers()) {
                netView->RPC(kRpcUnParent, engine::RpcTarget::Others);
            }
        }
    }
    if (!IsOwner()) {
        // Other clients know no state: a hook with a parent is drawn as held, one without as
        // thrown, with the rope in the left hand.
        if (transform().parent())
            DrawRopeInHand();
        else
            DrawRopeOut(ropePosL.get());
        return;
    }
    // Valid for one frame only: UpdateRopePull sets it again as long as the pull goes on.
    hookForcedHeld_ = false;
    if (IsLocalOwner() && OwnerStands() && currentState != HookState::None && currentState != HookState::Die)
        if (BaseUIManager* ui = Ui()) SetShown(ui->buttonHook, true);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const bool local = input && IsLocalOwner();
    // Without an input controller, or on a hook that isn't the local player's, all three flags are
    // false, but timers and the rope still run.
    UpdateState(local && input->Input().hookDown, local && input->Input().hook,
                local && input->Input().hookUp);
    // Runs after the state step, so the hook faces the camera from this frame's parent and
    // position.
    if (lookAt && lookAtTarget)
        transform().SetRotation(engine::LookRotation(lookAtTarget->position() - transform().position()) *
                                rightToUpQuaternion);
    if (const auto* manager = Torvane::GameManager::Instance();
        manager && manager->IsBlockedGame() && currentState != HookState::Idle)
        ChangeStateForce(HookState::Idle);
    // A free body always collides, whatever the state step left behind; a kinematic one keeps the
    // setting it has.
    if (cachedRB && !cachedRB->isKinematic()) SetColliderOn(true);
}

void Hook::UpdateState(bool hookDown, bool hookHeld, bool hookUp) {
    const float dt = engine::App::Current().time().deltaTime();
    switch (currentState) {
        case HookState::Idle:
            UpdateIdle(hookDown);
            break;
        case HookState::Swing:
            UpdateSwing(hookHeld, hookUp);
            break;
        case HookState::PreThrow:
            throwTimer -= dt;
            DrawRopeSwing();
            // The wind-up lasts until the timer drops below zero. With frames of 0.1 seconds, 0.25
            // goes to 0.15, 0.05 and -0.05, so the throw comes on the third.
            if (throwTimer < 0.0f) ChangeState(HookState::Throw);
            break;
        case HookState::PostThrow:
            DrawRopeOut(ropePosL.get());
            throwTimer -= dt;
            if (throwTimer < 0.0f) ChangeState(HookState::RopePull);
            break;
        case HookState::RopePull:
            UpdateRopePull(hookHeld);
            break;
        default:
            break;
    }
}

void Hook::UpdateIdle(bool hookDown) {
    Player* owner = PlayerOwner();
    // Fixed angles are set in every idle frame, which undoes the turn that BlendArmTowardCamera
    // gave the arm during a pull.
    if (owner && owner->armsAnimator && owner->armsAnimator->armBase)
        owner->armsAnimator->armBase->SetLocalEulerAngles({180.0f, 180.0f, 180.0f});
    DrawRopeInHand();
    if (IsLocalOwner()) AllowInventory(true);
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const bool dispatcherUsed = owner && owner->Interactions && owner->Interactions->doActionFrame;
    // A swing starts only from the raft, with the hook in hand, and gives way to a click on the
    // interface and to an interaction using the same input.
    if (!inHand || Torvane::InputSystem::InputController::IsClickDownUI() || !hookDown || !OwnerOnRaft() ||
        (manager && manager->CanInteract()) || dispatcherUsed)
        return;
    if (manager && manager->IsIsland) {
        if (auto* messages = TopMessagingInfoController::Instance()) messages->CantUseItemOnIsland();
        return;
    }
    const ActiveItem* slot = activeSlot();
    // Condition 0 counts as broken, 1 can still be thrown. An empty cell isn't broken, and its
    // condition must not be read.
    const bool broken =
        slot && slot->slotModel && slot->slotModel->length() > 0 && slot->slotModel->propCond[0] < 1;
    ChangeState(broken ? HookState::Die : HookState::Swing);
}

bool Hook::CanThrow() {
    Player* owner = PlayerOwner();
    const engine::Camera* camera = MainCameraOf(owner);
    if (!camera) return false;
    const float distance = owner && owner->cameraControll ? owner->cameraControll->CameraDistance() : 0.0f;
    const LayerManager* layers = LayerManager::Instance();
    const int32_t raftMask = layers ? layers->dovoLayerMask : 0;
    const int32_t blockMask = layers ? layers->disableHookLayerMask : 0;
    const engine::Vector3 origin = camera->transform().position();
    const engine::Vector3 forward = camera->transform().forward();
    // Looking at the raft forbids the throw anywhere along the long ray.
    if (engine::Physics::Raycast(origin, forward, distance + kRaftRayReach, raftMask)) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, forward, hit, distance + kBlockRayReach, blockMask)) return true;
    // Something close ahead blocks the throw too, unless it is tagged Pickable and so may be
    // hooked.
    return hit.collider && hit.collider->gameObject().CompareTag("Pickable");
}

void Hook::UpdateSwing(bool hookHeld, bool hookUp) {
    const bool local = IsLocalOwner();
    if (hookHeld) {
        const bool canThrow = CanThrow();
        DrawRopeSwing();
        if (canThrow) {
            if (local) CloseHotbar();
            const float increase = hookConfiguration ? hookConfiguration->swingForceSpeedIncr : 10.0f;
            // At the default rate of 10 the force is full after one second and passes kThrowForce
            // after 0.2. The limit is tested before adding, so the last step can end slightly
            // above kMaxForce.
            if (force < kMaxForce) force += engine::App::Current().time().deltaTime() * increase;
            // Comes to (force + 0.01) / 10, so force 5 fills 0.501 of the bar; the small addition
            // avoids a division by zero at force 0.
            if (local) SetProgress(1.0f / (kMaxForce / (force + 0.01f)));
        } else {
            // Turning toward a blocked view loses the force built up so far, so a release there
            // returns to Idle.
            force = 0.0f;
            if (local) SetProgress(0.0f);
        }
        if (local) ShowProgressBar(canThrow);
        if (_animatorBridge) _animatorBridge->Hook_SwingUpdateAnim(canThrow);
    }
    if (hookUp) ChangeState(force > kThrowForce ? HookState::PreThrow : HookState::Idle);
}

void Hook::BlendArmTowardCamera(float t) {
    Player* owner = PlayerOwner();
    const engine::Camera* camera = MainCameraOf(owner);
    if (!owner || !owner->armsAnimator || !owner->armsAnimator->armBase || !camera) return;
    engine::Transform& arm = *owner->armsAnimator->armBase;
    // The factor is a share of the remaining turn and is kept between 0 and 1, so a long frame
    // can't swing the arm past the camera's direction.
    const engine::Vector3 forward =
        engine::Lerp(arm.forward(), camera->transform().forward(), std::clamp(t, 0.0f, 1.0f));
    // Two opposite directions can cancel out to zero, which gives no rotation to look along.
    if (glm::length(forward) > 0.0f) arm.SetRotation(engine::LookRotation(forward));
}

void Hook::UpdateRopePull(bool hookHeld) {
    const float dt = engine::App::Current().time().deltaTime();
    const bool local = IsLocalOwner();
    // A caught object is reeled in even with the input released, but only while the owner is on
    // the raft.
    const bool pulling = OwnerOnRaft() && (hookHeld || hookedItem);
    const float toHand = hand ? glm::length(transform().position() - hand->position()) : 0.0f;
    const bool free = cachedRB && !cachedRB->isKinematic();
    if (pulling) {
        hookForcedHeld_ = true;
        LookToHook(true);
        if (!ropeIsPlaying)
            if (AudioManager* audio = AudioManager::Instance()) {
                ropeSound_ = audio->Play(gameObject(), z_SoundConst::Event::Character_Items_pl_rope_loop);
                ropeIsPlaying = true;
            }
        if (_animatorBridge) _animatorBridge->Hook_SetPullingAnim(true);
        BlendArmTowardCamera(dt * 0.5f);
        // A kinematic hook, such as one attached to a caught object by SetParent, gets no impulse.
        if (free && handFinderRB && handFinder && hand) {
            const float slow = toHand > kFarFromHand ? kSlowFar : kSlowNear;
            const engine::Vector3 toward = hand->position() - handFinder->position();
            // Impulses are added only below the speed limit, so they top up the speed instead of
            // adding up frame after frame. The length test keeps normalize from dividing by zero.
            if (glm::length(handFinderRB->velocity()) < slow && glm::length(toward) > 0.0f) {
                const float grab = hookConfiguration ? hookConfiguration->grabForce : 4.0f;
                handFinderRB->AddForce(glm::normalize(toward) * grab, engine::ForceMode::Impulse);
            }
        }
    } else if (!hookHeld) {
        LookToHook(false);
        if (!inHand) {
            StopRopeSound(true);
            if (_animatorBridge) _animatorBridge->Hook_SetPullingAnim(false);
            SetHandL();
            BlendArmTowardCamera(dt);
        }
        if (local) ShowProgressBar(false);
    }
    if (local) AllowInventory(toHand == 0.0f);
    DrawRopeOut(PullHand());
    if (local) AccessMainButtons(false);
    // A free hook within 1.1 units of the hand ends the pull and wears the item by one use. While
    // a catch is on the hook it isn't picked up here.
    if (hand && toHand <= HOOK_HAND_DISTANCE && free && !hookedItem) PickupHook(true);
}

// --- contacts ---

void Hook::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsOwner()) return;
    const engine::SceneObject& other = collision.gameObject();
    if (other.CompareTag("Water")) {
        if (cachedRB) {
            // Water stops the flight where the hook lands; with nothing caught it stays free to
            // float and no longer turns to the camera.
            cachedRB->SetVelocity(engine::Vector3(0.0f));
            cachedRB->SetAngularVelocity(engine::Vector3(0.0f));
        }
        if (!hookedItem) {
            lookAt = false;
            SetBodyKinematic(false);
        }
    } else if (other.CompareTag("Dovo")) {
        // Striking the raft ends the throw with wear, whereas the trigger contact below recalls
        // the hook without it.
        PickupHook(true);
    }
}

void Hook::OnTriggerEnter(engine::Collider& other) {
    if (!IsOwner()) return;
    if (other.gameObject().CompareTag("Dovo") || other.gameObject().CompareTag("Spikes")) {
        PickupHook(false);
        return;
    }
    // A hook at rest in the hand catches nothing; only one that is out reports to the triggers it
    // touches.
    if (inHand) return;
    if (HookableTrigger* trigger = other.GetComponent<HookableTrigger>()) trigger->OnHooked();
}
