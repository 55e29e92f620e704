/*
 * Moves an object that floats on the water: it drifts towards negative x, sinks when it meets the
 * raft, rises again once clear of it, and can be hooked and pulled in. Step does the regular work,
 * while the rise and sink routines change currentDepth frame by frame; Drift uses that value as
 * the object's height. Trigger and collision callbacks set goDown, reachedDovo and triggersIn,
 * which Step and the routines then act on. In a room, hook and pull changes are applied locally
 * first and then sent to the other members.
 */
#include "game/items/WaterFloating.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/nets/ResourceNet.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/WaterFloatingSystem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/SmoothPositionView.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/Hook.hpp"
#include "game/world/PropsController.hpp"

namespace {

// Added or taken once per frame whatever the frame time: going from 0.5 to 1.0 takes 200 frames.
constexpr float kRiseStep = 0.0025f;
constexpr float kSurfaceRayLength = 3.0f;
constexpr float kOnRaftRadius = 1.5f;
constexpr float kOutOfBoundsDistance = 50.0f;
constexpr float kCurrentFactor = 50.0f;
// Below this horizontal distance the pull does not move the object, which also avoids a division
// by zero.
constexpr float kPullEpsilon = 0.00001f;

bool IsRaftTrigger(const engine::Collider& other) {
    // Solid raft parts are not counted here; they arrive through OnCollisionEnter.
    return other.isTrigger() && other.gameObject().CompareTag("Dovo");
}

engine::Vector3 BodyPosition(const Player& player) {
    return player.fpsController ? player.fpsController->transform().position()
                                : player.transform().position();
}

bool OnRaft(const Player& player) {
    return player.fpsController && player.fpsController->onDovo;
}

Hook* LocalHook() {
    Player* local = Player::Instance();
    return local && local->hook ? local->hook.get() : nullptr;
}

}  // namespace

const engine::RpcTableBase& WaterFloating::rpcTable() const {
    // Built on the first call and shared by all instances.
    static const auto table =
        engine::RpcTable<WaterFloating>()
            .Add("RPC_SetHookedState", engine::RpcSender::AnyMember, &WaterFloating::RPC_SetHookedState)
            .Add("RPC_UnHook", engine::RpcSender::AnyMember, &WaterFloating::RPC_UnHook)
            .Add("RPC_SetPullingState", engine::RpcSender::AnyMember, &WaterFloating::RPC_SetPullingState)
            .Add("RPC_RespawnOnMasterClient", engine::RpcSender::AnyMember,
                 &WaterFloating::RPC_RespawnOnMasterClient);
    return table;
}

void WaterFloating::Awake() {
    rig = GetComponent<engine::Rigidbody>();
    smoothPositionView = GetComponent<SmoothPositionView>();
    // Taken before the anchor and the routines change speed; OnDisable, Init and Respawn restore
    // it.
    startingSpeed = speed;
    if (!pickable) pickable = GetComponent<BasePickable>();
    JoinRoomAndProps();
}

void WaterFloating::JoinRoomAndProps() {
    // Outside a room netView stays null, so SendsMessages is false and each action remains local.
    netView = LobbyController::InRoom() ? GetComponent<engine::NetworkView>() : nullptr;
    if (!netView && smoothPositionView) smoothPositionView->DisableSync();
    PropsController* props = PropsController::Instance();
    if (!transform().parent() && props) transform().SetParent(&props->transform());
}

void WaterFloating::OnNetInstantiate() {
    // The result depends on being in a room at the time of the call, so what Awake found is looked
    // up again.
    JoinRoomAndProps();
}

void WaterFloating::OnEnable() {
    WaterFloatingSystem::Register(*this);
    if (activeOnStart) Init();
    // Only guests keep this list; OnDisable takes the object off it under the same condition.
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient())
        if (PropsController* props = PropsController::Instance()) props->AddRemoteSpawnedObject(*this);
}

void WaterFloating::OnDisable() {
    WaterFloatingSystem::UnRegister(*this);
    // Routines left running would go on changing speed and currentDepth after the reset below.
    StopSequences();
    StopRoutine(leaveDovo_);
    triggersIn = 0;
    goDown = false;
    startingTargetDeep = targetDepth;
    speed = startingSpeed;
    currentDepth = 1.0f;
    SetKinematic(false);
    isFloating = atNet = isAnchorDown = isChangedSpeed = isHooked = reachedDovo = forcePulling = isActive =
        false;
    prevSpeed = 0.0f;
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient())
        if (PropsController* props = PropsController::Instance()) props->RemoveRemoteSpawnedObject(*this);
}

void WaterFloating::OnNetDestroy() {
    // OnDisable leaves these two values alone, so they are cleared here.
    instigator = {};
    NeedRespawnAfterPickup = false;
}

void WaterFloating::Init() {
    triggersIn = 0;
    startingTargetDeep = targetDepth;
    StopSequences();
    goDown = false;
    speed = startingSpeed;
    currentDepth = 1.0f;
    // The random heading affects only the look: Drift moves along the world x axis whatever the
    // rotation.
    transform().SetRotation(engine::Euler(0.0f, engine::SharedRandom().Range(0.0f, 360.0f), 0.0f));
    SetKinematic(false);
    isFloating = true;
    isActive = true;
}

void WaterFloating::AnchorDown() {
    // A repeated call must not save a speed the ramp has already lowered, because AnchorUp climbs
    // back to prevSpeed.
    if (isAnchorDown) return;
    isAnchorDown = true;
    prevSpeed = speed;
    isChangedSpeed = true;
}

void WaterFloating::AnchorUp() {
    if (!isAnchorDown) return;
    isAnchorDown = false;
    isChangedSpeed = true;
}

void WaterFloating::AnchorRamp(float dt) {
    if (!isChangedSpeed) return;
    if (isAnchorDown) {
        // Speed changes by one unit per second, so a speed of 0.5 takes half a second to reach 0.
        // The clamp makes it land exactly on the end value, which ends the ramp.
        speed = std::max(0.0f, speed - dt);
        if (speed <= 0.0f) isChangedSpeed = false;
    } else {
        speed = std::min(prevSpeed, speed + dt);
        if (speed >= prevSpeed) isChangedSpeed = false;
    }
}

void WaterFloating::SetKinematic(bool kinematic) {
    // The cache skips repeated calls, as Step asks for a state again and again. Setting the flag
    // directly on the body would leave the cache wrong and the next change could be ignored.
    if (!rig || kinematicCache_ == kinematic) return;
    kinematicCache_ = kinematic;
    rig->SetIsKinematic(kinematic);
    // The old motion is dropped so that the body starts from rest when it becomes dynamic again.
    if (kinematic) {
        rig->SetVelocity(engine::Vector3{0.0f});
        rig->SetAngularVelocity(engine::Vector3{0.0f});
    }
}

bool WaterFloating::SendsMessages() const {
    // A view with an id below 1 is treated as not networked.
    return netView && netView->viewId() >= 1 && LobbyController::InRoom();
}

bool WaterFloating::LocalInstigator() const {
    return instigator && instigator->IsLocal();
}

void WaterFloating::MoveTo(float x, float y, float z) {
    const engine::Vector3 place{x, y, z};
    // Both body and transform are written, so later reads of the transform in the same step see
    // the new place.
    if (rig) rig->SetPosition(place);
    transform().SetPosition(place);
}

void WaterFloating::OnHooked() {
    Hook* hook = LocalHook();
    // One hook holds one item: the call does nothing if this object is already hooked or at the
    // raft, or if the hook is already holding something.
    if (isHooked || reachedDovo || !hook || hook->hookedItem) return;
    hook->hookedItem = this;
    if (rig) rig->SetConstraints(rig->constraints() | engine::RigidbodyConstraints::FreezeRotation);
    hook->SetParent(center ? *center : transform());
    SetHookedState(true);
    // LocalHook found a hook, so the local player exists and needs no null check.
    Player* local = Player::Instance();
    if (local->Stats) local->Stats->AddExp(AddExpType::HookedItem, 1);
    SetKinematic(true);
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::Character_Items_pl_hook);
    instigator = local;
}

void WaterFloating::SetHookedState(bool state) {
    isHooked = state;
    // Only the flag travels; other members learn who is pulling from RPC_SetPullingState.
    if (SendsMessages()) netView->RPC("RPC_SetHookedState", engine::RpcTarget::Others, state);
}

void WaterFloating::RPC_SetHookedState(bool state) {
    // Sets the field directly, since calling SetHookedState would send the message on again.
    isHooked = state;
}

void WaterFloating::UnHook(bool damagedHook) {
    UnHookLocal(damagedHook);
    if (SendsMessages()) netView->RPC("RPC_UnHook", engine::RpcTarget::Others, damagedHook);
}

void WaterFloating::RPC_UnHook(bool damagedHook) {
    UnHookLocal(damagedHook);
}

void WaterFloating::UnHookLocal(bool damagedHook) {
    // This machine's copy of another player's hook is put away without damage; damagedHook applies
    // to the local hook only.
    if (instigator && !instigator->IsLocal() && instigator->hook) instigator->hook->PickupHook(false);
    Hook* hook = LocalHook();
    // The local hook may be holding a different item when the message arrives, and must then keep
    // it.
    if (hook && hook->hookedItem.get() == this) {
        hook->UnParent();
        // Still held: the pickup releases it and, a moment later, stops its pull.
        hook->PickupHook(damagedHook);
    }
}

void WaterFloating::SetPullingState(bool pulling) {
    Player* local = Player::Instance();
    const int32_t viewId = local ? TorvanePlayerManager::GetNetViewID(*local) : -1;
    ApplyPull(pulling, viewId);
    if (SendsMessages()) netView->RPC("RPC_SetPullingState", engine::RpcTarget::Others, pulling, viewId);
}

void WaterFloating::RPC_SetPullingState(bool pullingState, int32_t viewId, const engine::MessageInfo& info) {
    // The message names a player object by id, so its owner is compared with the sender before the
    // pull is applied in that player's name.
    Player* puller = TorvanePlayerManager::GetPlayerByNetViewID(viewId);
    const auto* view = puller ? puller->GetComponent<engine::NetworkView>() : nullptr;
    if (!view || view->effectiveOwner() != info.sender.actorNumber) {
        engine::LogWarning("RPC_SetPullingState for a player object that is not the sender's own; dropped",
                           this);
        return;
    }
    ApplyPull(pullingState, viewId);
}

void WaterFloating::ApplyPull(bool pullingState, int32_t viewId) {
    forcePulling = pullingState;
    instigator = TorvanePlayerManager::GetPlayerByNetViewID(viewId);
    // The rest only shows a remote player's hook on this machine when a pull starts; the local
    // hook was already attached in OnHooked.
    if (!instigator || instigator->IsLocal() || !pullingState || !instigator->hook) return;
    Hook& hook = *instigator->hook;
    // The remote hook's copy may not have been activated yet; the item in that player's hand
    // decides between the plain and the durable one.
    if (!hook.IsInitialized()) {
        const Player& puller = *instigator;
        hook.OnActivate(puller.Inventory &&
                        puller.Inventory->HasItemInHand(Torvane::ItemType::HookWithRopeDurable));
    }
    hook.hookedItem = this;
    hook.SetParent(center ? *center : transform());
}

void WaterFloating::Step(float dt, bool weatherPaused, bool checkStep, float upstreamX, float upstreamZ,
                         float raftCenterX) {
    // Runs first so that the smoothing limit and Drift below use the speed of this step.
    AnchorRamp(dt);
    SurfaceCheck();
    if (smoothPositionView) {
        // Set again on each step and before Drift, which turns it off while the object is being
        // pulled.
        smoothPositionView->SendValueByTime = true;
        smoothPositionView->MaxDeltaSpeed = speed;
    }
    if (!weatherPaused && isFloating) Drift(dt);
    if (checkStep) {
        // At or below its target depth, the object counts as away from the raft once no raft
        // collider lies within 1.5 units.
        if (reachedDovo && targetDepth >= currentDepth &&
            !engine::Physics::CheckSphere(transform().position(), kOnRaftRadius, z_Layers::lmDovo))
            reachedDovo = false;
        const engine::Vector3 at = transform().position();
        const float dx = at.x - upstreamX;
        const float dz = at.z - upstreamZ;
        // Height is ignored: offsets of 30 and 40 give exactly 50, which is enough. The x
        // condition spares objects that have not yet drifted past the raft's centre.
        if (std::sqrt(dx * dx + dz * dz) >= kOutOfBoundsDistance &&
            transform().localPosition().x <= raftCenterX) {
            Respawn();
            // Respawn made the body dynamic. Returning here keeps HookStep from undoing this in
            // the same step.
            SetKinematic(true);
            return;
        }
    }
    HookStep();
}

void WaterFloating::Drift(float dt) {
    // A hooked object moves at two thirds of the free pace.
    const float step = isHooked ? dt : 1.5f * dt;
    const float height = currentDepth;
    const engine::Vector3 at = transform().position();
    // In a net only the height is still applied; x and z stay.
    if (atNet) {
        MoveTo(at.x, height, at.z);
        return;
    }
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const bool hookHeld = input && input->Input().hook;
    // Either a pull was announced and its player is known, or the local player on the raft holds
    // the hook button.
    const bool pulled = (forcePulling && instigator) ||
                        (isHooked && hookHeld && instigator && OnRaft(*instigator) && instigator->IsLocal());
    if (pulled) {
        if (instigator->hook && instigator->hook->death) SetHookedState(false);
        SetKinematic(false);
        engine::Vector3 toward = BodyPosition(*instigator) - at;
        // The pull is horizontal, and the object keeps its present height instead of taking
        // currentDepth.
        toward.y = 0.0f;
        const float length = std::sqrt(toward.x * toward.x + toward.z * toward.z);
        const float grab = instigator->hook && instigator->hook->hookConfiguration
                               ? instigator->hook->hookConfiguration->grabForceItem
                               : 0.0f;
        if (length > kPullEpsilon) {
            // Dividing by the length makes the pull independent of distance: 4 units away with a
            // grab force of 5 and a step of 0.02, the object moves 0.1.
            const engine::Vector3 moved = at + toward * (step * grab / length);
            MoveTo(moved.x, moved.y, moved.z);
        }
        if (smoothPositionView) smoothPositionView->SendValueByTime = false;
        return;
    }
    if (isHooked && !reachedDovo) {
        if (instigator && instigator->hook && instigator->hook->death) SetHookedState(false);
        // Hooked but not pulled, the object is held kinematic, so the drift below moves it and
        // physics forces do not.
        SetKinematic(true);
    }
    // For a free object with dt 0.02 and speed 0.01, step is 0.03 and x falls by 0.03 * 0.01 * 50
    // = 0.015.
    MoveTo(at.x - step * speed * kCurrentFactor, height, at.z);
}

void WaterFloating::HookStep() {
    // The hooked object has arrived at the raft. With a known instigator only that player's
    // machine lets go, and the others follow its messages.
    if (isHooked && reachedDovo && (!instigator || instigator->IsLocal())) {
        UnHook(true);
        SetKinematic(true);
        SetHookedState(false);
    }
    if (!isHooked && !reachedDovo) {
        isFloating = true;
        if (triggersIn == 0) {
            // A finished rise ends just above 1.0, so it is not started again on the next step.
            if (currentDepth <= 1.0f) RestartRise();
            if (currentDepth >= 1.0f) SetKinematic(false);
        }
        return;
    }
    if (!isHooked && reachedDovo && goDown) {
        // SinkSequence clears isFloating, which keeps this branch from restarting the sink on each
        // step.
        if (currentDepth >= 1.0f && isFloating) {
            RestartSink();
        } else if (currentDepth <= startingTargetDeep) {
            goDown = false;
            RestartSink();
        }
    }
    // Only the machine of the player holding the rope measures it, here in all three dimensions.
    if (isHooked && LocalInstigator()) {
        const engine::Vector3 gap = BodyPosition(*instigator) - transform().position();
        if (std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z) >= kRopeBreakDistance) {
            SetHookedState(false);
            UnHook(false);
            BaseUIManager* ui = BaseUIManager::Instance();
            if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->OpenWindow();
        }
    }
}

void WaterFloating::SurfaceCheck() {
    if (triggersIn != 0) return;
    // Outside all raft triggers the object may still be under the raft. Only when nothing of it
    // lies within 3 units above are the flags cleared, which lets HookStep start the rise.
    if (!engine::Physics::Raycast(transform().position(), engine::Vector3{0.0f, 1.0f, 0.0f},
                                  kSurfaceRayLength, z_Layers::lmDovo)) {
        goDown = false;
        reachedDovo = false;
    }
}

void WaterFloating::StopSequences() {
    StopRoutine(rise_);
    StopRoutine(sink_);
}

void WaterFloating::RestartRise() {
    // HookStep asks for this repeatedly, so a rise under way is left to finish.
    if (rise_.IsRunning()) return;
    rise_ = StartRoutine(RiseSequence());
}

void WaterFloating::RestartSink() {
    // Both sequences change currentDepth and would work against each other, so a sink first stops
    // a running rise.
    StopSequences();
    sink_ = StartRoutine(SinkSequence());
}

engine::Routine WaterFloating::RiseSequence() {
    speed = 0.01f;
    // Meeting the raft sets goDown and ends the rise early.
    while (currentDepth <= 1.0f && !goDown) {
        currentDepth += kRiseStep;
        co_await engine::WaitForEndOfFrame();
    }
    // An object caught in a net keeps its reachedDovo flag.
    if (!atNet) {
        reachedDovo = false;
        targetDepth = startingTargetDeep;
    }
    if (goDown) RestartSink();
}

engine::Routine WaterFloating::SinkSequence() {
    // Step skips Drift while this is false, leaving the movement to this routine.
    isFloating = false;
    SetKinematic(true);
    speed = isAnchorDown ? 0.0f : 0.0005f;
    while (targetDepth < currentDepth && !atNet) {
        currentDepth -= kRiseStep;
        const engine::Vector3 at = transform().position();
        // Speed is taken per frame here, without the frame time or the factor Drift uses; an
        // anchored object goes straight down.
        MoveTo(isAnchorDown ? at.x : at.x - speed, currentDepth, at.z);
        co_await engine::WaitForEndOfFrame();
    }
    // Drift takes over again and holds the object at the depth reached.
    isFloating = true;
    speed = isAnchorDown ? 0.0f : 0.005f;
    targetDepth = startingTargetDeep;
}

engine::Routine WaterFloating::LeaveDovoLater() {
    co_await engine::WaitForSeconds(1.0f);
    // A sink requested during the wait keeps the flag, which HookStep needs to carry it out.
    if (!goDown) reachedDovo = false;
}

void WaterFloating::OnTriggerEnter(engine::Collider& other) {
    if (isActive && other.gameObject().CompareTag("Net")) {
        const engine::Transform* holder = other.transform().parent();
        auto* net = holder ? holder->gameObject().GetComponent<Torvane::Building::ResourceNet>() : nullptr;
        if (net) net->Catch(*this);
        // A net collider is not a raft trigger and must not reach the count below, even if no
        // ResourceNet was found.
        return;
    }
    if (!isActive || !IsRaftTrigger(other)) return;
    if (!reachedDovo && targetDepth < currentDepth) {
        goDown = true;
        reachedDovo = true;
        if (currentDepth <= startingTargetDeep) RestartSink();
    }
    // The raft can overlap the object with several triggers, so they are counted; the object is
    // clear of them at 0.
    ++triggersIn;
    if (targetDepth < startingTargetDeep) goDown = true;
}

void WaterFloating::OnTriggerExit(engine::Collider& other) {
    if (!isActive || !IsRaftTrigger(other)) return;
    // Init and Respawn set the count to 0 while the object may still be inside a trigger, so an
    // exit can come without a counted entry.
    triggersIn = std::max(0, triggersIn - 1);
    SurfaceCheck();
}

void WaterFloating::OnCollisionEnter(const engine::Collision& collision) {
    if (!isActive) return;
    engine::SceneObject& other = collision.gameObject();
    if (other.CompareTag("Dovo")) {
        reachedDovo = true;
    } else if (other.CompareTag("Pickable")) {
        const auto* resting = other.GetComponent<WaterFloating>();
        // Touching an object that already lies in a net counts as reaching the raft.
        if (resting && resting->atNet) {
            reachedDovo = true;
            currentDepth = 0.0f;
        }
    }
}

void WaterFloating::OnCollisionExit(const engine::Collision& collision) {
    if (!isActive || triggersIn != 0 || !collision.gameObject().CompareTag("Dovo")) return;
    // Restarting the wait gives each new exit its full second.
    StopRoutine(leaveDovo_);
    leaveDovo_ = StartRoutine(LeaveDovoLater());
}

void WaterFloating::Respawn() {
    if (isHooked) {
        if (Hook* hook = LocalHook(); hook && hook->hookedItem.get() == this) {
            hook->UnParent();
            hook->hookedItem = nullptr;
            hook->PickupHook(true);
        }
    }
    atNet = false;
    reachedDovo = false;
    SetKinematic(false);
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    // Without a raft the object stays where it is and only its state is reset.
    const engine::Vector3 spawn = raft ? raft->GetRandomPosSpawn(false, false) : transform().position();
    MoveTo(spawn.x, spawn.y, spawn.z);
    transform().SetRotation(engine::Euler(0.0f, 25.0f, 0.0f));
    if (Player* local = Player::Instance(); local && local->Interactions)
        local->Interactions->lastPickup = nullptr;
    triggersIn = 0;
    goDown = false;
    currentDepth = 1.0f;
    speed = startingSpeed;
    isFloating = true;
    StopSequences();
    // The machine that owns the object, or an object without a network id, decides here; otherwise
    // the master client is asked.
    if (!netView || netView->viewId() < 1 || netView->IsMine())
        RespawnDecision();
    else
        netView->RPC("RPC_RespawnOnMasterClient", engine::RpcTarget::MasterClient);
    if (smoothPositionView) smoothPositionView->DisableSync();
}

void WaterFloating::RPC_RespawnOnMasterClient() {
    if (LobbyController::IsMasterClient()) RespawnDecision();
}

void WaterFloating::RespawnDecision() {
    // Objects marked for reuse go back to PropsController. Others are destroyed if their pickable
    // allows it, as SharkPickable does; the rest stay in place and only a warning is logged.
    if (NeedRespawnAfterPickup) {
        if (PropsController* props = PropsController::Instance()) props->Respawn(*this);
        return;
    }
    if (pickable && pickable->RemovedByFloatingRespawn()) {
        pickable->CallDestroy();
        return;
    }
    engine::LogWarning("RPC_RespawnOnMasterClient not implemented for " + gameObject().name(), this);
}
