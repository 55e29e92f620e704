#include "game/world/transport/Trauler.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/transport/TransportWorld.hpp"
#include "game/world/transport/TraulerDrop.hpp"

const engine::RpcTableBase& Trauler::rpcTable() const {
    static const auto table = SidewaysRpcTable<Trauler>();
    return table;
}

void Trauler::StartMovement() {
    const engine::Vector3 downstream = transport_world::RaftDownstreamSide();
    checkSpawnCargoPoint = PathEnd();
    dropSpawnPoint = downstream + engine::Vector3{distanceFromDovoCargo, 0.0f, 0.0f};
    needDrop = false;
    countSpawnedDrops = 0;
    SidewaysTransport::StartMovement();
}

bool Trauler::SeeShotPlayer(const engine::Vector3& shot) const {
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
    if (needDrop && engine::Distance(transform().position(), checkSpawnCargoPoint) < 1.0f) SpawnCargo();
}

void Trauler::SpawnCargo() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(z_SoundConst::Event::Environment_env_ship_horn, gameObject());
    needDrop = false;
    ++countSpawnedDrops;
    engine::SceneObject* made = LobbyController::InRoom() && LobbyController::IsMasterClient()
                                    ? engine::RoomService::Get().Instantiate(
                                          traulerDropTemplate, dropSpawnPoint, engine::kIdentityRotation)
                                    : engine::App::Current().templates().Instantiate(
                                          traulerDropTemplate, dropSpawnPoint, engine::kIdentityRotation);
    TraulerDrop* drop = made ? made->GetComponent<TraulerDrop>() : nullptr;
    if (!drop) {
        engine::LogError("The trawler's crate template \"" + traulerDropTemplate + "\" makes no crate");
        return;
    }
    drop->Spawn(transport_world::RaftDownstreamSide() + engine::Vector3{distanceFromDovoCargo, 0.0f, 0.0f});
}

void Trauler::OnStopMovement() {
    needDrop = false;
    countSpawnedDrops = 0;
}
