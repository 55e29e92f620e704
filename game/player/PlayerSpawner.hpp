#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/player/Player.hpp"
#include "game/utils/singletons/Singleton.hpp"

// Creates the local player's object and puts the player into play; kept across scene loads.
class PlayerSpawner : public Torvane::Utils::Singleton<PlayerSpawner> {
public:
    PlayerSpawner() { doNotDestroyOnLoad = true; }

    // The cached instance, else the first one in the loaded scenes; logs "Not found
    // PlayerSpawner" when there is none.
    static PlayerSpawner* Instance();

    static constexpr const char* kPlayerTemplate = "Player";

    std::string PlayerTemplate = kPlayerTemplate;
    std::string CustomizationTemplate;
    engine::Ref<Player> LocalPlayer;

    engine::Event<Player&> OnPlayerSpawn;
    engine::Event<> OnPlayerRespawn;

    // Creates the local player once: a player already in the scene is taken as it is; otherwise
    // one is made from the template and announced.
    void Spawn();
    // Spawns, then puts the local player into play at the place.
    void SpawnPlayerImmidiatly(const engine::Vector3& position, const engine::Quaternion& rotation);

    // The customization scene object, made from its template on first use; none without one.
    engine::SceneObject* CustomizationObject();
    bool IsActiveCustomizationObject() const;

private:
    engine::Ref<engine::SceneObject> customizationObject_;
};
