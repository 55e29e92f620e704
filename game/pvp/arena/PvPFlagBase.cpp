/*
 * Keeps one flag standing on a team's base, counting frame time while it is gone and making a new
 * one when the wait is over. Init sets the team and the wait, Update decides when, and Spawn makes
 * the flag and remembers it in spawnedObject, which Update checks.
 */
#include "game/pvp/arena/PvPFlagBase.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "game/pvp/flags/PvPFlag.hpp"

void PvPFlagBase::Init(int32_t teamId, float cooldown, bool matchRunning) {
    TeamId = teamId;
    Cooldown = cooldown;
    // In a match Update makes the flag; the marker below is for editing only.
    if (matchRunning) return;
    engine::SceneObject* marker = engine::App::Current().templates().Instantiate(
        FlagTemplate, transform().position(), engine::kIdentityRotation);
    if (!marker) return;
    if (auto* flag = marker->GetComponent<PvPFlag>()) {
        flag->Base = *this;
        flag->TeamId = TeamId;
    }
    for (engine::Collider* collider : marker->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
}

void PvPFlagBase::Update() {
    const engine::RoomService& rooms = engine::RoomService::Get();
    // In a room one client must do the spawning, or every player would add a flag of their own.
    if (rooms.InRoom() && !rooms.IsMasterClient()) return;
    // A flag that still exists but is inactive counts as gone.
    if (spawnedObject && spawnedObject->activeInHierarchy()) return;
    spawnedObject = nullptr;
    cooldownElapsed += engine::App::Current().time().deltaTime();
    if (cooldownElapsed <= Cooldown) return;
    // Reset before spawning, so a failed attempt waits a whole Cooldown again instead of retrying
    // each frame.
    cooldownElapsed = 0.0f;
    Spawn();
}

void PvPFlagBase::Spawn() {
    engine::RoomService& rooms = engine::RoomService::Get();
    const engine::Vector3 at = transform().position();
    // In a room the team id travels with the instantiation; the fields set further down are
    // written on this client's object.
    engine::SceneObject* made =
        rooms.InRoom()
            ? rooms.Instantiate(FlagTemplate, at, engine::kIdentityRotation, 0, {engine::NetValue(TeamId)})
            : engine::App::Current().templates().Instantiate(FlagTemplate, at, engine::kIdentityRotation);
    PvPFlag* flag = made ? made->GetComponent<PvPFlag>() : nullptr;
    if (!flag) {
        engine::LogWarning("PvPFlagBase: no flag can be made from '" + FlagTemplate + "'", this);
        return;
    }
    flag->Base = *this;
    flag->TeamId = TeamId;
    flag->UpdateView();
    spawnedObject = *made;
}
