#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/items/PropsSpawnRate.hpp"
#include "game/items/WaterPickableType.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class Player;
class WaterFloating;

// The floating-debris spawner of the raft scene: it lays the debris out over a grid of points
// around the raft at the start of play, puts one new piece upstream per wave delay for every piece
// taken (master or offline only), and counts the raft's lowered anchors.
class PropsController : public Kestrix::Utils::SimpleSingleton<PropsController> {
public:
    using Weights = std::map<WaterPickableType, int32_t>;

    // One pending spawn with the weights of the moment it was queued.
    struct SpawnCommand {
        Weights weightsSpawn;
    };

    GameConfig options;
    std::map<WaterPickableType, std::string> debrisTemplates;  // the template of each kind
    Weights weightSpawnPickableTutorial;                       // used in some tutorial stages
    std::vector<PropsSpawnRate> spawnRates;                    // by ascending level cap
    float gridSizeX = 10.0f;
    float gridSizeZ = 10.0f;
    float delayBeforeWaveSpawn = 2.0f;
    float delaySpawn = delayBeforeWaveSpawn;  // time left to the next queued spawn
    std::vector<engine::Vector3> freeSpawnPositions;
    // The debris this spawner made.
    std::vector<engine::Ref<WaterFloating>> spawnedObjects;
    // The floating objects this peer received as a guest.
    std::vector<engine::Ref<WaterFloating>> RemoteSpawnedObjects;
    std::deque<SpawnCommand> spawnCommands;

    // Raised with the new count of lowered anchors.
    static engine::Event<int32_t>& AnchorPropsDowned();
    static engine::Event<int32_t>& AnchorPropsUpped();

    // Lays the debris out again once a local player exists.
    void Init();
    // Takes the world's options; a new game also lays the debris out again.
    void LoadGameConfig(const GameConfig& newOptions, bool newGame);
    // Recomputes the grid and lays the debris out again.
    void RecalculateSpawn();
    void ClearQueueSpawn() { spawnCommands.clear(); }

    // Pieces laid out at the start for the world option; none for a value outside the table.
    int32_t GetCountSpawning() const;
    // The tutorial weights in the tutorial's debris stages, else the player level's.
    Weights GetCurrentWeight() const;
    // The first level table covering the local player's level; empty (and a warning) when none.
    Weights GetWeightSpawnPickable() const;

    // Fills the free points from the raft's spawning area minus the raft's box.
    void CalculateMatrixSpawn();
    // Clears every piece and the queue, then (master or offline, not PvP) lays out the count of
    // the world option on shuffled free points.
    void RespawnProps();
    void DespawnAllProps();
    // One piece of a kind drawn from the weights at the position; null when nothing was made.
    WaterFloating* Spawn(const Weights& weights, const engine::Vector3& position);
    // A taken piece goes and a spawn with the weights of this moment is queued.
    void Respawn(WaterFloating& floating);
    // Over the network on the master for a networked object, else a plain destroy.
    static void DestroyWaterFloating(WaterFloating* floating);

    // A floating object made elsewhere (a transport's crate), cleared with the props.
    void RegisterSpawnProp(WaterFloating& floating);
    void AddRemoteSpawnedObject(WaterFloating& floating);
    void RemoveRemoteSpawnedObject(WaterFloating& floating);

    void OnAnchorDown();
    // Never below 0.
    void OnAnchorUp();
    // An anchor piece's drop or cut, told to the scene's controller when there is one.
    static void TellAnchor(bool lowered);
    bool HasDownedAnchors() const { return countDownedAnchor > 0; }
    int32_t CountDownedAnchors() const { return countDownedAnchor; }
    // After a slot load: the count of the lowered anchors in the world document.
    void GameStartedLoaded(int32_t slot);
    // A guest's received debris is held still while any anchor is down and drifts otherwise.
    void OnUpdateAnchorRemoteObjects();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerSpawn(Player& player);
    void ExecuteNextSpawn();

    int32_t countDownedAnchor = 0;
};
