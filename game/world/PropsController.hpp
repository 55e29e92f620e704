#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/items/PropsSpawnRate.hpp"
#include "game/items/WaterPickableType.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class WaterFloating;

// The floating-debris spawner of the raft scene (master or offline): the parent of parentless
// floating objects, the list of debris a guest received, and the respawn of taken debris.
class PropsController : public Kestrix::Utils::SimpleSingleton<PropsController> {
public:
    GameConfig options;
    bool started = false;
    std::vector<PropsSpawnRate> spawnRates;                    // by player level, in order
    std::map<WaterPickableType, std::string> debrisTemplates;  // the template of each kind
    // The floating objects this peer received as a guest.
    std::vector<engine::Ref<WaterFloating>> RemoteSpawnedObjects;
    // The debris this spawner made.
    std::vector<engine::Ref<WaterFloating>> spawnedObjects;
    // Kinds waiting to be spawned, oldest first.
    std::vector<WaterPickableType> queuedSpawns;

    // Starts the floating props once a local player exists.
    void Init();
    // Takes the world's options; a new game also respawns the props.
    void LoadGameConfig(const GameConfig& newOptions, bool newGame);

    void AddRemoteSpawnedObject(WaterFloating& floating);
    void RemoveRemoteSpawnedObject(WaterFloating& floating);
    // Any lowered anchor holds the received debris still; none lets it drift.
    void OnAnchorsChanged(int loweredAnchors);
    // Destroys taken or lost debris (over the network on the master in a room) and queues a new
    // spawn from the weights of the local player's level.
    void Respawn(WaterFloating& floating);
    // Makes one queued piece of debris upstream; null when nothing waits or no template fits.
    WaterFloating* SpawnQueued();

protected:
    void Update() override;

private:
    WaterPickableType RollKind() const;
};
