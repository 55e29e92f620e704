/*
 * Makes the crate at this object's position and sends it downstream of the raft; a null result
 * from MakeDrop ends the attempt quietly.
 */
#include "game/world/transport/AirplaneDropSpawner.hpp"

#include "engine/core/Transform.hpp"
#include "game/world/transport/TransportDropPickable.hpp"
#include "game/world/transport/TransportWorld.hpp"

void AirplaneDropSpawner::SpawnDrop() {
    if (TransportDropPickable* drop = transport_world::MakeDrop(AirplaneDropTemplate, transform().position()))
        drop->Spawn(transport_world::DownstreamOfRaft(distanceFromDovoCargo));
}
