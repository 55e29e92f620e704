/*
 * Drives a straight passage: StartMovement fixes both ends of the course, turns the object along
 * it and sends the pose to the other peers, which then move their own copies in Update. Only the
 * view's owner compares the position with despawnPoint, and StopMovement then hides the object and
 * raises the despawn callback.
 */
#include "game/world/transport/SidewaysTransport.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/world/transport/TransportWorld.hpp"

const engine::RpcTableBase& SidewaysTransport::rpcTable() const {
    static const auto table = SidewaysRpcTable<SidewaysTransport>();
    return table;
}

engine::Vector3 SidewaysTransport::PathEnd() const {
    const engine::Vector3 downstream = transport_world::RaftDownstreamSide();
    return {downstream.x + howLongFromDovoUp, yOffset, downstream.z};
}

void SidewaysTransport::StartMovement() {
    const engine::Vector3 left = transport_world::RaftLeftSide();
    spawnPoint = {left.x, yOffset, left.z + howLongFromDovoLeft};
    const engine::Vector3 end = PathEnd();
    // With the default distances and raft sides at (0, 0, 10) and (10, 0, 0), the course runs from
    // z 610 to x 610 and then 50 units on, to about x 645.4, z -35.4.
    despawnPoint = end + despawnPointOffset * transport_world::HorizontalDirection(spawnPoint, end);
    // Movement follows transform().right(), so the look rotation is turned by -90 degrees to bring
    // that axis, not the forward one, onto the course.
    const engine::Quaternion rotation =
        engine::LookRotation(despawnPoint - spawnPoint) * engine::AngleAxis(-90.0f, engine::vec3::up);
    transform().SetPositionAndRotation(spawnPoint, rotation);
    SetActive(true);
    isMove = true;
    SendStartPose();
}

// Sends the current pose rather than spawnPoint, so a peer told in mid-passage carries on from
// where the transport is.
void SidewaysTransport::SendStartPose() {
    if (OwnerInRoom())
        view()->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, transform().position(),
                    transform().rotation());
}

void SidewaysTransport::RPC_OnStartMovement(const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    isMove = true;
    OnStartMovementReceived();
}

void SidewaysTransport::OnCheckActiveState() {
    SendStartPose();
}

void SidewaysTransport::Update() {
    if (!isMove || !IsActive()) return;
    transform().SetPosition(transform().position() +
                            transform().right() * speed * engine::CurrentTime().deltaTime());
    OnMoved();
    // Only the owner knows the course's end; the others are hidden by it.
    if (isMove && OwnsView() &&
        transport_world::ReachedEnd(transform().position(), despawnPoint, transform().right()))
        StopMovement();
}

void SidewaysTransport::StopMovement() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAll(gameObject(), engine::StopMode::Immediate);
    SetActive(false);
    isMove = false;
    OnStopMovement();
    // Raised last, so a callback that starts a new passage at once is not undone by the resets
    // above.
    RaiseDespawned();
}
