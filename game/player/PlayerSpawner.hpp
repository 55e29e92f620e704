#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/player/Player.hpp"
#include "game/utils/singletons/Singleton.hpp"

// One extra object spawned with the player: once per game offline, once per room on the master.
struct AdditionalObject {
    std::string Template;
    bool IsNetworkTemplate = false;  // spawned over the network in a room
    bool CanSpawnOnIsland = false;
};

// Creates the local player's object and puts the player into play; kept across scene loads.
class PlayerSpawner : public Torvane::Utils::Singleton<PlayerSpawner> {
public:
    PlayerSpawner() { doNotDestroyOnLoad = true; }

    // The cached instance, else the first one in the loaded scenes; logs "Not found
    // PlayerSpawner" when there is none.
    static PlayerSpawner* Instance();

    static constexpr const char* kPlayerTemplate = "Player";
    static constexpr const char* kPlayerNetTemplate = "PlayerNet";

    std::string PlayerNetTemplate = kPlayerNetTemplate;
    std::string PlayerTemplate = kPlayerTemplate;
    std::vector<AdditionalObject> AdditionalObjects;
    std::vector<std::string> NetTransportTemplates;  // the passing transports the room's master makes
    std::string CustomizationTemplate;
    engine::Ref<Player> LocalPlayer;

    engine::Event<Player&> OnPlayerSpawn;
    engine::Event<> OnPlayerRespawn;

    // Creates the local player once, after dropping one left over from the other mode: offline a
    // player already in the scene is taken as it is; otherwise one is made, the extra objects
    // respawned and the player announced.
    void Spawn();
    // Destroys the extra objects spawned last time and spawns those this place and peer may have.
    void RespawnAdditionalObjects();
    // Parks the spawner and every sound listener far below the world.
    void MuteStudioListeners();
    // Spawns, then puts the local player into play at the place.
    void SpawnPlayerImmidiatly(const engine::Vector3& position, const engine::Quaternion& rotation);

    // The customization scene object, made from its template on first use; none without one.
    engine::SceneObject* CustomizationObject();
    bool IsActiveCustomizationObject() const;

    std::vector<engine::Ref<engine::SceneObject>> networkSpawnedObjects;
    std::vector<engine::Ref<engine::SceneObject>> localSpawnedObjects;

private:
    engine::Ref<engine::SceneObject> customizationObject_;
};
