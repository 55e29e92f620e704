/*
 * Flies a straight course past the raft and allows one drop on the way. StartMovement picks the
 * course and sends the starting pose to the other peers, which then move their copies by their own
 * frame time. The peer that owns the view detects the end and calls StopMovement, whose
 * SetActive(false) hides the copies and halts them too.
 */
#include "game/world/transport/AirPlane.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/world/transport/AirplaneDropSpawner.hpp"
#include "game/world/transport/AirplaneSound.hpp"
#include "game/world/transport/AirplaneView.hpp"
#include "game/world/transport/TransportWorld.hpp"

// Built once, on the first call, from the shared transport calls plus the start call.
const engine::RpcTableBase& AirPlane::rpcTable() const {
    static const auto table = TransportRpcTable<AirPlane>().Add(
        "RPC_OnStartMovement", engine::RpcSender::Owner, &AirPlane::RPC_OnStartMovement);
    return table;
}

// The course is random, but its midpoint lies within the computed radius of the raft's centre,
// ignoring height.
void AirPlane::StartMovement() {
    SetActive(true);
    const engine::Bounds raft = transport_world::RaftBounds();
    const float radius = 2.0f * raft.extents.z + radiusOffset;
    const engine::Vector3 p = raft.center + radius * engine::SharedRandom().InsideUnitSphere();
    const int a = engine::SharedRandom().Range(-100, 100);
    const int b = engine::SharedRandom().Range(-100, 100);
    const engine::Vector3 d = transport_world::HorizontalDirection(
        {static_cast<float>(a), 0.0f, static_cast<float>(b)}, {p.x, 0.0f, p.z});
    // Half the path lies on either side of p. With p at x = 0, z = 20, d = (1, 0, 0) and length
    // 100, the flight runs from x = -50 to x = 50 at z = 20.
    spawnPoint = {p.x - d.x * pathLength / 2.0f, yOffset, p.z - d.z * pathLength / 2.0f};
    despawnPoint = spawnPoint + d * pathLength;
    despawnPoint.y = yOffset;
    transform().SetPosition(spawnPoint);
    transform().LookAt(despawnPoint);
    // Set here and not in RPC_OnStartMovement, so a peer that only receives the start call doesn't
    // gain a drop from it.
    canDrop = true;
    isMove = true;
    RPC_OnStartMovement(transform().position(), transform().rotation());
    if (OwnerInRoom())
        view()->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, transform().position(),
                    transform().rotation());
}

// Runs locally for the starter and by remote call elsewhere, so sound and look begin the same way
// on both.
void AirPlane::RPC_OnStartMovement(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (AirplaneSound) AirplaneSound->OnStartMovement();
    if (auto* look = GetComponent<AirplaneView>()) look->OnStartMovement();
    transform().SetPositionAndRotation(position, rotation);
    isMove = true;
}

// Sends the current pose, not the spawn point, so a late peer joins in mid-flight. It goes to all
// the others, which also realigns copies already flying.
void AirPlane::OnCheckActiveState() {
    if (IsActive())
        view()->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, transform().position(),
                    transform().rotation());
}

bool AirPlane::CanInteract(const engine::Vector3& shootPosition) const {
    return canDrop && SeePlayerInteract(shootPosition, distanceAfterPlayer);
}

void AirPlane::CheckInteract(const engine::Vector3& shootPosition) {
    if (!CanInteract(shootPosition)) return;
    StatsManager::AddStat(StatisticsId::SosSignals, 1);
    // Cleared before the crate is made, so another signal during this flight fails CanInteract and
    // is not counted.
    canDrop = false;
    if (AirplaneDropSpawner) AirplaneDropSpawner->SpawnDrop();
}

void AirPlane::Update() {
    if (!isMove || !IsActive()) return;
    if (AirplaneSound) AirplaneSound->UpdateSoundPosition();
    transform().SetPosition(transform().position() +
                            transform().forward() * speed * engine::CurrentTime().deltaTime());
    // Only the owner knows the course's end; the others are hidden by it.
    if (OwnsView() &&
        transport_world::ReachedEnd(transform().position(), despawnPoint, transform().forward()))
        StopMovement();
}

void AirPlane::StopMovement() {
    if (AirplaneSound) AirplaneSound->OnEndMove();
    SetActive(false);
    isMove = false;
    canDrop = false;
    // Comes last, so the callback finds the flight fully ended and its own changes are not
    // overwritten.
    RaiseDespawned();
}
