/*
 * Moves a raft along a straight path and keeps the other peers informed. StartMovement picks the
 * path and runs the start call here and on the others; LateUpdate then begins the drift, and
 * Update moves, stops or ends it. Changes of state go through ChangeState, which also handles the
 * indicator and the despawn. Two things hold a raft back, the anchors through `canMoveDespawn` and
 * the passengers through HasPlayers, and Update lets it leave Stopped only when neither applies.
 */
#include "game/world/lostrafts/LostDovoMovement.hpp"

#include <exception>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/lostrafts/LostDovoIndicator.hpp"

namespace Torvane::LostRafts {

namespace {

constexpr int kSideDistanceSteps[] = {5, 30};  // whole numbers drawn from [5, 30), doubled

bool ClockPaused() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather && weather->Pause();
}

}  // namespace

const engine::RpcTableBase& LostDovoMovement::rpcTable() const {
    static const auto table = [] {
        engine::RpcTable<LostDovoMovement> calls = TransportRpcTable<LostDovoMovement>();
        calls.Add("RPC_OnStartMovement", engine::RpcSender::Owner, &LostDovoMovement::RPC_OnStartMovement);
        return calls;
    }();
    return table;
}

void LostDovoMovement::Start() {
    if (isCheckActiveState) BaseTransport::Start();
}

void LostDovoMovement::OnEnable() {
    PropsController::AnchorPropsDowned().Subscribe(this, &LostDovoMovement::OnAnchorsDowned);
    PropsController::AnchorPropsUpped().Subscribe(this, &LostDovoMovement::OnAnchorsUpped);
}

void LostDovoMovement::OnDisable() {
    PropsController::AnchorPropsDowned().Unsubscribe(this, &LostDovoMovement::OnAnchorsDowned);
    PropsController::AnchorPropsUpped().Unsubscribe(this, &LostDovoMovement::OnAnchorsUpped);
    HideIndicator();
}

void LostDovoMovement::StartMovement() {
    isLeftSide = engine::SharedRandom().Value() > 0.5f;
    const float side =
        2.0f * static_cast<float>(engine::SharedRandom().Range(kSideDistanceSteps[0], kSideDistanceSteps[1]));
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    engine::Vector3 base = isLeftSide ? (raft ? raft->GetCenterDovoLeftSide() : engine::vec3::zero)
                                      : (raft ? raft->GetCenterDovoRightSide() : engine::vec3::zero);
    // A draw of 12 gives a distance of 24, added to z on the left side and subtracted on the
    // right.
    base.z += isLeftSide ? side : -side;
    // With a `pathLength` of 100 and a base x of 0 the path runs from x 50 to -50; on the left
    // side the ends are swapped below, so it runs from -50 to 50.
    spawnPoint = base + engine::Vector3{pathLength / 2.0f, 0.0f, 0.0f};
    despawnPoint = spawnPoint - engine::Vector3{pathLength, 0.0f, 0.0f};
    spawnPoint.y = yMovememnt;
    despawnPoint.y = yMovememnt;
    if (isLeftSide) std::swap(spawnPoint, despawnPoint);
    // Called directly as well, because the network call below goes only to the others.
    RPC_OnStartMovement(spawnPoint, despawnPoint);
    if (OwnerInRoom())
        view()->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, spawnPoint, despawnPoint);
    canMoveDespawn = true;
    startDriftPending_ = true;
}

// May arrive again for a raft already built: Initialize then returns at once, and only the
// position, the end point and the active state are set anew.
void LostDovoMovement::RPC_OnStartMovement(const engine::Vector3& spawn, const engine::Vector3& despawn) {
    isCheckActiveState = false;
    if (_dovo) {
        try {
            _dovo->Initialize();
        } catch (const std::exception& failure) {
            // A raft that can't be built is logged and left where it is, without being activated
            // here; the flag is restored as on the normal way out.
            engine::LogError(std::string("LostDovo: ") + failure.what(), this);
            isCheckActiveState = true;
            return;
        }
    }
    transform().SetPosition(spawn);
    despawnPoint = despawn;
    RPC_SetActive(true);
    isCheckActiveState = true;
}

// Sends the current position as the start, so a receiver picks up the drift where the raft is now,
// not at the beginning of the path.
void LostDovoMovement::OnCheckActiveState() {
    if (IsActive())
        view()->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, transform().position(), despawnPoint);
}

void LostDovoMovement::OnSetActive() {
    if (!IsActive()) HideIndicator();
}

void LostDovoMovement::LateUpdate() {
    if (!startDriftPending_) return;
    startDriftPending_ = false;
    if (currentState != LostDovoMovementState::MoveToDespawn)
        ChangeState(LostDovoMovementState::MoveToDespawn);
}

void LostDovoMovement::Update() {
    if (currentState == LostDovoMovementState::MoveToDespawn && IsActive())
        ShowIndicator();
    else
        HideIndicator();
    // Handled before the clock is asked: a paused clock halts the drift itself, but not the change
    // from Stopped back to MoveToDespawn.
    if (currentState == LostDovoMovementState::Stopped) {
        if (canMoveDespawn && !HasPlayers()) ChangeState(LostDovoMovementState::MoveToDespawn);
        return;
    }
    if (currentState != LostDovoMovementState::MoveToDespawn || ClockPaused()) return;
    if (HasPlayers()) {
        ChangeState(LostDovoMovementState::Stopped);
        return;
    }
    const engine::Vector3 before = transform().position();
    transform().SetPosition(
        engine::MoveTowards(before, despawnPoint, _speedMovement * engine::CurrentTime().deltaTime()));
    // Tests the position from before this frame's step. At speed 5 on a path of 100, the limit of
    // 2 is reached after about 98 / 5 = 19.6 seconds of drift.
    if (engine::Distance(before, despawnPoint) < kDespawnDistance)
        ChangeState(LostDovoMovementState::Despawn);
}

void LostDovoMovement::OnAnchorsDowned(int32_t count) {
    if (count < 1) return;
    ChangeState(LostDovoMovementState::Stopped);
    // Without this, Update would start the raft again as soon as nobody is aboard.
    canMoveDespawn = false;
}

void LostDovoMovement::OnAnchorsUpped(int32_t count) {
    if (count != 0) return;
    // Runs only when no anchor is left down. Passengers aren't asked here: the next Update with a
    // running clock stops the raft again for them, and with the flag set it goes on once they
    // leave.
    ChangeState(LostDovoMovementState::MoveToDespawn);
    canMoveDespawn = true;
}

void LostDovoMovement::ChangeState(LostDovoMovementState state) {
    // Repeated requests end here, so the despawn and its callback run once per entry into that
    // state.
    if (state == currentState) return;
    currentState = state;
    if (state == LostDovoMovementState::MoveToDespawn) {
        ShowIndicator();
        return;
    }
    HideIndicator();
    if (state == LostDovoMovementState::Despawn) Despawn();
    if (state == LostDovoMovementState::None) SetActive(false);
}

void LostDovoMovement::Despawn() {
    RaiseDespawned();
    // In a room only the view's owner destroys the raft; the other peers just raise the callback
    // and leave the object alone.
    if (LobbyController::InRoom()) {
        if (NetViewId() > 0 && view()->IsMine()) RPC_DestroyOnOwner();
        return;
    }
    if (_dovo) _dovo->Despawn();
}

void LostDovoMovement::RPC_DestroyOnOwner() {
    if (_dovo) _dovo->Despawn();
}

bool LostDovoMovement::HasPlayers() const {
    return _dovo && _dovo->HasPlayers();
}

void LostDovoMovement::ShowIndicator() {
    if (IsActive()) ShowLostDovoIndicator(transform());
}

void LostDovoMovement::HideIndicator() {
    // Only the raft the indicator points at hides it.
    if (IsLostDovoIndicatorOn(transform())) HideLostDovoIndicator();
}

void LostDovoMovement::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        // Nothing is written while the state is unchanged, so a position travels only along with a
        // new state.
        if (currentState == lastState) return;
        lastState = currentState;
        stream.SendNext(static_cast<int32_t>(currentState));
        stream.SendNext(transform().position());
        return;
    }
    const auto state = stream.ReceiveNext<int32_t>();
    const auto position = stream.ReceiveNext<engine::Vector3>();
    if (!state || !position || !engine::IsDefined(static_cast<LostDovoMovementState>(*state))) {
        engine::LogWarning("LostDovoMovement: a state update of the wrong shape was dropped", this);
        return;
    }
    const auto received = static_cast<LostDovoMovementState>(*state);
    if (received != currentState) ChangeState(received);
    transform().SetPosition(*position);
}

}  // namespace Torvane::LostRafts
