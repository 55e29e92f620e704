/*
 * Moves the trader's raft through a visit. StartMovement picks a course and, when an open pier
 * offers a mooring, heads there at once; otherwise the raft sails past and a player may call it
 * over through CheckInteract. Update advances the state on the owning peer alone: sailing past,
 * approaching, moored, and sailing off once a farewell is due and nobody is aboard. currentPath
 * holds the course and the mooring target and must be set before any step. OnSerializeView carries
 * the state to the other peers.
 */
#include "game/trade/TradeShipDovo.hpp"

#include <algorithm>
#include <array>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/TradeDovoCourse.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"

using Torvane::Building::BasePoolingBuilding;

namespace {

engine::Quaternion DefaultFloorRotation() {
    return engine::Euler(Torvane::Building::PhantomManager::defaultFloorRotation);
}

}  // namespace

// Cleared first, so a repeated call does not list a collider twice. Triggers are left out, and
// SetSolid therefore never switches them off.
void TradeShipDovoTriggers::Fill(engine::SceneObject& root) {
    dovoColliders.clear();
    for (engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true))
        if (!collider->isTrigger()) dovoColliders.emplace_back(*collider);
}

void TradeShipDovoTriggers::SetSolid(bool solid) const {
    for (const auto& collider : dovoColliders)
        if (collider) collider->SetEnabled(solid);
}

const engine::RpcTableBase& TradeShipDovo::rpcTable() const {
    // Built once, on the first call, and shared by all rafts. Any member may send the call, since
    // any player may call the raft over.
    static const auto table = [] {
        engine::RpcTable<TradeShipDovo> calls = TransportRpcTable<TradeShipDovo>();
        calls.Add("CheckInteract", engine::RpcSender::AnyMember, &TradeShipDovo::RPC_CheckInteract);
        return calls;
    }();
    return table;
}

void TradeShipDovo::OnEnable() {
    SaveLoadManager::GameStartedLoaded().Subscribe(this, &TradeShipDovo::GameStartedLoaded);
}

void TradeShipDovo::OnDisable() {
    SaveLoadManager::GameStartedLoaded().Unsubscribe(this, &TradeShipDovo::GameStartedLoaded);
}

void TradeShipDovo::GameStartedLoaded(int32_t) {
    // A farewell still pending from the previous game must not send a newly loaded raft away.
    sayGoodbayLater = false;
}

bool TradeShipDovo::IsMoving() const {
    return currentState != TradeShipDovoState::None && currentState != TradeShipDovoState::StopOnDovo;
}

// Starts a visit from the beginning of a course. Activation comes first, the course is settled
// next, and only then may players call the raft.
void TradeShipDovo::StartMovement() {
    SetActive(true);
    if (TraderOnDovo) TraderOnDovo->OnStartMovement();
    const std::array<TradeShipDovoPathInfo, 2> paths =
        trade_course::PassingCourses(pathLength, yMovememnt, howLongFromDovoLeft);
    // The random side is only a first choice: UpdatePathByPierce replaces it when there is an open
    // pier. The index has to be 0 or 1.
    currentPath = paths[static_cast<size_t>(engine::App::Current().random().Range(0, 2))];
    currentState = TradeShipDovoState::MoveToDespawn;
    PlaceAtPathStart();
    UpdatePathByPierce(paths);
    // Placed again because the course may just have been swapped for the one on the other side;
    // otherwise the raft would start on the side it no longer follows.
    PlaceAtPathStart();
    StartRoutine(AllowCallAtEndOfFrame());
}

engine::Routine TradeShipDovo::AllowCallAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    // A raft already bound for a mooring needs no call, so calling is opened only while it is
    // sailing past.
    if (currentState == TradeShipDovoState::MoveToDespawn) canMoveToDovo = true;
}

void TradeShipDovo::PlaceAtPathStart() {
    transform().SetPositionAndRotation(
        currentPath->spawnPoint, engine::LookRotation(currentPath->despawnPoint - currentPath->spawnPoint));
}

// Projects the point onto the segment and clamps it to the ends. From (0,0,0) to (10,0,0), the
// point (4,0,3) gives (4,0,0) and (-5,0,0) gives the origin. For a segment of almost no length the
// direction is zero and the origin is returned, which avoids a division by zero.
engine::Vector3 TradeShipDovo::FindNearestPointOnLine(const engine::Vector3& origin,
                                                      const engine::Vector3& end,
                                                      const engine::Vector3& point) {
    const float length = engine::Distance(origin, end);
    const engine::Vector3 direction = length <= 1e-5f ? engine::vec3::zero : (end - origin) / length;
    const float along = std::clamp(glm::dot(point - origin, direction), 0.0f, length);
    return origin + direction * along;
}

// The limit keeps the pieces ahead of it on the current course: larger x on the left side, smaller
// x on the right. Null without save data or a course.
BasePoolingBuilding* TradeShipDovo::GetNearestFloor(const engine::Vector3& sourcePos, float xLimit) const {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !currentPath) return nullptr;
    return trade_course::OutermostMooringPiece(saves->SavingData, currentPath->isLeftSide, sourcePos, xLimit);
}

// Compares every open pier with every course and takes the course of the closest pair. A pier 12
// from the left course and 48 from the right one selects the left. The raft then heads for the
// outermost piece level with that pier or farther along the course.
void TradeShipDovo::UpdatePathByPierce(std::span<const TradeShipDovoPathInfo> paths) {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    float bestDistance = 0.0f;
    const engine::SceneObject* nearestPier = nullptr;
    for (const SBIPier& pier : saves->SavingData.piers) {
        if (!pier.isOpen || !pier.Transform) continue;
        const engine::Vector3 at = pier.Transform->transform().position();
        for (const TradeShipDovoPathInfo& path : paths) {
            const float distance =
                engine::Distance(at, FindNearestPointOnLine(path.spawnPoint, path.despawnPoint, at));
            // The first pair is taken whatever its distance; after that only a strictly farther
            // one is passed over, so of equal pairs the later wins.
            if (nearestPier && distance > bestDistance) continue;
            bestDistance = distance;
            nearestPier = pier.Transform.get();
            currentPath = path;
        }
    }
    if (!nearestPier) return;
    const BasePoolingBuilding* piece =
        GetNearestFloor(currentPath->spawnPoint, nearestPier->transform().position().x);
    // Without a piece to moor at, the raft keeps the chosen course and simply sails past.
    if (!piece) return;
    // The piece is the outermost one on the chosen path's side, so the mooring keeps that side.
    SetMooringTarget(piece->transform().position());
    currentState = TradeShipDovoState::MoveToDovo;
}

// Sets the target beside the piece, shifted outwards by the floor offset on the course's side. The
// height is replaced by the sailing height, so a high or low piece does not lift or sink the raft.
// currentPath must be set.
void TradeShipDovo::SetMooringTarget(const engine::Vector3& piecePosition) {
    const engine::Quaternion floor = DefaultFloorRotation();
    const engine::Vector3 side{0.0f, 0.0f, currentPath->isLeftSide ? 1.0f : -1.0f};
    engine::Vector3 target = piecePosition + offsetFromDovoFloor * (floor * side);
    target.y = yMovememnt;
    currentPath->targetPosition = target;
    currentPath->targetRotation = transform().rotation() * floor;
}

bool TradeShipDovo::CanInteract(const engine::Vector3& position) const {
    return canMoveToDovo && SeePlayerInteract(position, distanceAfterPlayer);
}

// Only the owner decides, because it alone moves the raft. Any other peer passes the position on
// to the owner, and with no owner the call is dropped.
void TradeShipDovo::CheckInteract(const engine::Vector3& shootPosition) {
    if (!OwnsView()) {
        if (const engine::RoomPlayer* owner = view()->owner())
            view()->RPC("CheckInteract", *owner, shootPosition);
        return;
    }
    if (!CanInteract(shootPosition)) return;
    // The raft's own x is the limit, so it never turns back: at x 20 on the left course only
    // pieces at x 20 or beyond count.
    const BasePoolingBuilding* piece = GetNearestFloor(transform().position(), transform().position().x);
    if (!piece) return;
    SetMooringTarget(piece->transform().position());
    ChangeState(TradeShipDovoState::MoveToDovo);
}

void TradeShipDovo::RPC_CheckInteract(const engine::Vector3& shootPosition) {
    // A peer that does not own the raft when the call arrives ignores it; otherwise CheckInteract
    // would send it on once more.
    if (OwnsView()) CheckInteract(shootPosition);
}

void TradeShipDovo::ChangeState(TradeShipDovoState state) {
    // Entering the same state twice does nothing, so the actions below run once per change.
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case TradeShipDovoState::None:
            SetActive(false);
            break;
        case TradeShipDovoState::MoveToDespawn:
            triggerController.SetSolid(false);
            break;
        case TradeShipDovoState::MoveToDovo:
            triggerController.SetSolid(true);
            // The raft has answered, so further calls are refused.
            canMoveToDovo = false;
            break;
        case TradeShipDovoState::StopOnDovo:
            triggerController.SetSolid(true);
            if (triggerController.WelcomeDovoTrigger)
                triggerController.WelcomeDovoTrigger->SetCanEnterOnDovo(true);
            break;
        case TradeShipDovoState::Despawn:
            triggerController.SetSolid(false);
            // Despawn sets the state to None itself, so the Despawn state does not outlast this
            // call.
            Despawn();
            break;
    }
}

void TradeShipDovo::Despawn() {
    SetActive(false);
    currentState = TradeShipDovoState::None;
    canMoveToDovo = false;
    sayGoodbayLater = false;
    // Raised last, so that listeners find the raft already idle and inactive.
    RaiseDespawned();
}

void TradeShipDovo::WarpToDovo() {
    if (currentPath)
        transform().SetPositionAndRotation(currentPath->targetPosition, currentPath->targetRotation);
}

void TradeShipDovo::LoadPathInfo(const std::optional<TradeShipDovoPathInfo>& path) {
    // An absent path becomes a default one and not an empty optional: the target setters and
    // Update do nothing without a path, and a restored raft needs its target.
    currentPath = path.value_or(TradeShipDovoPathInfo{});
}

void TradeShipDovo::SetTargetPosition(const engine::Vector3& position) {
    if (currentPath) currentPath->targetPosition = position;
}

void TradeShipDovo::SetTargetRotation(const engine::Quaternion& rotation) {
    if (currentPath) currentPath->targetRotation = rotation;
}

void TradeShipDovo::OnSetActive() {
    if (!IsActive()) ShowIndicator(false);
}

void TradeShipDovo::ShowIndicator(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    Torvane::UI::TradeDovoIndicator* indicator =
        ui && ui->IndicatorController ? ui->IndicatorController->TradeDovoIndicator.get() : nullptr;
    // The target is set only when the visibility changes, so calling this every frame does no
    // repeated work.
    if (!indicator || indicator->IsActive() == shown) return;
    indicator->target = transform();
    indicator->SetIsActive(shown);
}

// The indicator is handled on every peer with an active raft, while the movement below is left to
// the owner.
void TradeShipDovo::Update() {
    if (!IsActive()) return;
    if (canMoveToDovo) ShowIndicator(true);
    if (!OwnsView() || !currentPath) return;
    const float step = kSpeed * engine::CurrentTime().deltaTime();
    switch (currentState) {
        case TradeShipDovoState::StopOnDovo:
            StepMoored();
            break;
        case TradeShipDovoState::MoveToDovo:
            StepToDovo(step);
            break;
        case TradeShipDovoState::MoveToDespawn:
            StepToDespawn(step);
            break;
        default:
            break;
    }
}

// Holds the raft at its mooring rotation and waits for the farewell. With a farewell due, one
// player still aboard is enough to delay the departure; without a boarding trigger nobody counts
// as aboard.
void TradeShipDovo::StepMoored() {
    transform().SetRotation(currentPath->targetRotation);
    const WelcomeDovoTrigger* boarding = triggerController.WelcomeDovoTrigger.get();
    if (!sayGoodbayLater || (boarding && boarding->GetCountPlayerOnDovo() >= 1)) return;
    // Boarding is closed before the raft leaves, as the next state also makes its colliders
    // passable.
    if (triggerController.WelcomeDovoTrigger) triggerController.WelcomeDovoTrigger->SetCanEnterOnDovo(false);
    ChangeState(TradeShipDovoState::MoveToDespawn);
}

void TradeShipDovo::StepToDovo(float step) {
    const engine::Vector3 target = currentPath->targetPosition;
    const engine::Vector3 position = engine::MoveTowards(transform().position(), target, step);
    transform().SetPosition(position);
    const float distance = engine::Distance(position, target);
    // Far off, the raft faces its target; near it, the raft turns gradually to the mooring
    // rotation, with the distance moved this frame as the blend factor.
    if (distance < kTurnDistance)
        transform().SetRotation(engine::Slerp(transform().rotation(), currentPath->targetRotation, step));
    else
        transform().SetRotation(engine::LookRotation(target - position));
    if (distance < kMooredDistance) ChangeState(TradeShipDovoState::StopOnDovo);
}

void TradeShipDovo::StepToDespawn(float step) {
    const engine::Vector3 end = currentPath->despawnPoint;
    // Measured before the move, so the raft despawns in the first frame that begins within the
    // turning distance, after one more step. It need not reach the end point itself.
    const bool wasClose = engine::Distance(transform().position(), end) < kTurnDistance;
    const engine::Vector3 position = engine::MoveTowards(transform().position(), end, step);
    transform().SetPosition(position);
    // At the end point the direction would have no length, so the last rotation is kept.
    if (engine::Distance(position, end) > 1e-5f)
        transform().SetRotation(engine::LookRotation(end - position));
    if (wasClose) Despawn();
}

void TradeShipDovo::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        // The reader takes the values in this same order, flag first and state second, so both
        // branches have to change together.
        stream.SendNext(canMoveToDovo);
        stream.SendNext(static_cast<uint8_t>(currentState));
        return;
    }
    const auto call = stream.ReceiveNext<bool>();
    const auto state = stream.ReceiveNext<uint8_t>();
    // Both values are checked before either is stored, so a malformed update leaves the flag and
    // the state as they were. A number that is no known state is dropped as well.
    if (!call || !state || !engine::IsDefined(static_cast<TradeShipDovoState>(*state))) {
        engine::App::Current().log().Warning("TradeShipDovo: a state update of the wrong shape was dropped",
                                             this);
        return;
    }
    canMoveToDovo = *call;
    currentState = static_cast<TradeShipDovoState>(*state);
}
