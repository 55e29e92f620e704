/*
 * Adds one cargo drop to the sideways passage. CheckInteract accepts a shot by its angle and sets
 * needDrop; OnMoved then waits for the end of the path before SpawnCargo throws the crate.
 * countSpawnedDrops allows one crate a passage, and its -1 on peers that only received the start
 * makes CanInteract refuse there.
 */
#include "game/world/transport/Trauler.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/transport/TransportDropPickable.hpp"
#include "game/world/transport/TransportWorld.hpp"

const engine::RpcTableBase& Trauler::rpcTable() const {
    static const auto table = SidewaysRpcTable<Trauler>();
    return table;
}

void Trauler::StartMovement() {
    // The drop state is renewed before the base call sets the trawler moving.
    checkSpawnCargoPoint = PathEnd();
    dropSpawnPoint = transport_world::DownstreamOfRaft(distanceFromDovoCargo);
    needDrop = false;
    countSpawnedDrops = 0;
    SidewaysTransport::StartMovement();
}

bool Trauler::SeeShotPlayer(const engine::Vector3& shot) const {
    // With the start at (0, 0, 600) and the shot at the origin, a trawler at (600, 0, 0) makes 90
    // degrees and passes the default limit of 92; at (600, 0, -50) it makes about 94.8 and is
    // refused.
    return engine::Angle(spawnPoint - shot, transform().position() - shot) < relativeAngleSeePlayer;
}

bool Trauler::CanInteract(const engine::Vector3& shootPosition) const {
    return !needDrop && countSpawnedDrops == 0 && SeeShotPlayer(shootPosition);
}

void Trauler::CheckInteract(const engine::Vector3& shootPosition) {
    if (!CanInteract(shootPosition)) return;
    StatsManager::AddStat(StatisticsId::SosSignals, 1);
    needDrop = true;
}

void Trauler::OnMoved() {
    // The point lies on the course, despawnPointOffset before its end, so the crate goes out
    // before the trawler is hidden.
    if (needDrop && engine::Distance(transform().position(), checkSpawnCargoPoint) < 1.0f) SpawnCargo();
}

void Trauler::SpawnCargo() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(z_SoundConst::Event::Environment_env_ship_horn, gameObject());
    needDrop = false;
    ++countSpawnedDrops;
    if (TransportDropPickable* drop = transport_world::MakeDrop(traulerDropTemplate, dropSpawnPoint))
        drop->Spawn(transport_world::DownstreamOfRaft(distanceFromDovoCargo));
}

void Trauler::OnStopMovement() {
    needDrop = false;
    countSpawnedDrops = 0;
}
