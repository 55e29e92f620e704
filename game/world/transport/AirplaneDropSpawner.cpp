#include "game/world/transport/AirplaneDropSpawner.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/transport/AirplaneDrop.hpp"
#include "game/world/transport/TransportWorld.hpp"

void AirplaneDropSpawner::SpawnDrop() {
    const engine::Vector3 at = transform().position();
    engine::SceneObject* made =
        LobbyController::InRoom() && LobbyController::IsMasterClient()
            ? engine::RoomService::Get().Instantiate(AirplaneDropTemplate, at, engine::kIdentityRotation)
            : engine::App::Current().templates().Instantiate(AirplaneDropTemplate, at,
                                                             engine::kIdentityRotation);
    AirplaneDrop* drop = made ? made->GetComponent<AirplaneDrop>() : nullptr;
    if (!drop) {
        engine::LogError("The airplane's crate template \"" + AirplaneDropTemplate + "\" makes no crate");
        return;
    }
    drop->Spawn(transport_world::RaftDownstreamSide() + engine::Vector3{distanceFromDovoCargo, 0.0f, 0.0f});
}
