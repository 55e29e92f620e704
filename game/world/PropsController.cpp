/*
 * Keeps debris floating around the raft. A recalculation finds the free grid points, removes the
 * old props and places a first set. After that, each prop handed to Respawn is destroyed and
 * queued as a command, and Update carries out one command per delay at a random place given by the
 * raft. In a room the master client spawns through the room service and guests do not spawn;
 * outside a room the objects are made locally. The chances of each kind follow the player's level
 * or, in certain tutorial stages, the tutorial's own weights.
 */
#include "game/world/PropsController.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/legacy/WeightedRandomizer.hpp"
#include "game/world/PropsSpawnGrid.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

// The tutorial stages in which the debris follows the tutorial's weights.
constexpr std::array kTutorialDebrisStages{10, 12, 17};

// Outside a room both this and OnNetworkMaster are false, so solo play takes the local paths.
bool OnGuest() {
    return LobbyController::InRoom() && !LobbyController::IsMasterClient();
}

bool OnNetworkMaster() {
    return LobbyController::InRoom() && LobbyController::IsMasterClient();
}

const TutorialManager* RunningTutorial() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutor() ? tutorial : nullptr;
}

}  // namespace

void PropsController::OnEnable() {
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
        spawner->OnPlayerSpawn.Subscribe(this, &PropsController::OnPlayerSpawn);
    Torvane::GameManager::StartedNewGame().Subscribe(this, &PropsController::ClearQueueSpawn);
    SaveLoadManager::GameStartedLoaded().Subscribe(this, &PropsController::GameStartedLoaded);
}

void PropsController::OnDisable() {
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
        spawner->OnPlayerSpawn.Unsubscribe(this, &PropsController::OnPlayerSpawn);
    Torvane::GameManager::StartedNewGame().Unsubscribe(this, &PropsController::ClearQueueSpawn);
    SaveLoadManager::GameStartedLoaded().Unsubscribe(this, &PropsController::GameStartedLoaded);
}

void PropsController::Init() {
    // Without a player the work is left to OnPlayerSpawn, since the debris weights depend on the
    // player's level.
    if (Player::Instance()) RecalculateSpawn();
}

void PropsController::OnPlayerSpawn(Player&) {
    RecalculateSpawn();
}

void PropsController::LoadGameConfig(const GameConfig& newOptions, bool newGame) {
    // A game already running only stores the options; its props stay until the next recalculation.
    options = newOptions;
    if (newGame) RecalculateSpawn();
}

void PropsController::RecalculateSpawn() {
    // The points come first, because RespawnProps takes its positions from them and is limited by
    // their number.
    CalculateMatrixSpawn();
    RespawnProps();
}

int32_t PropsController::GetCountSpawning() const {
    switch (options.FloatingResources) {
        case FloatingResources::Much:
            return 75;
        case FloatingResources::Normal:
            return 50;
        case FloatingResources::Rare:
            return 15;
        default:
            return 0;
    }
}

PropsController::Weights PropsController::GetCurrentWeight() const {
    const TutorialManager* tutorial = RunningTutorial();
    if (tutorial &&
        std::ranges::find(kTutorialDebrisStages, tutorial->TutorialStage()) != kTutorialDebrisStages.end())
        return weightSpawnPickableTutorial;
    return GetWeightSpawnPickable();
}

PropsController::Weights PropsController::GetWeightSpawnPickable() const {
    const Player* player = Player::Instance();
    // Level 1 stands in while there is no player or no stats.
    const int32_t level = player && player->Stats ? player->Stats->GetPlayerLevel() : 1;
    Weights weights;
    // Rates for the same type add up: rows of 10 and 5 give 15, rather than the last row winning.
    for (const PickableTypeSpawn& weight : PropsSpawnRate::WeightsFor(level, spawnRates))
        weights[weight.pickableType] += weight.spawnRate;
    if (weights.empty())
        engine::LogWarning(
            "No debris spawn table covers player level " + std::to_string(level) + "; no debris spawns",
            this);
    return weights;
}

void PropsController::CalculateMatrixSpawn() {
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    if (!raft) {
        // Old points are dropped, so no props are placed around a raft that is no longer there.
        freeSpawnPositions.clear();
        return;
    }
    const engine::Bounds& area =
        RunningTutorial() ? raft->dovoData.SpawningAreaTutorialBounds : raft->dovoData.SpawningAreaBounds;
    freeSpawnPositions = props_grid::FreePoints(area, raft->GetBoundsDovo(), gridSizeX, gridSizeZ);
}

void PropsController::RespawnProps() {
    // Clearing comes before the guest and PvP test, so those peers also lose their old queue and
    // props. The list is emptied last because DespawnAllProps reads it.
    ClearQueueSpawn();
    DespawnAllProps();
    spawnedObjects.clear();
    if (OnGuest() || LobbyController::IsPvPRoom()) return;
    // The setting is an upper limit: Normal asks for 50, but with 30 free points only 30 are used.
    const size_t count = std::min(static_cast<size_t>(GetCountSpawning()), freeSpawnPositions.size());
    if (count == 0) return;
    // Taking the first points of a shuffled list gives a random choice that uses each entry at
    // most once.
    z_ArrayExtension::Shuffle(freeSpawnPositions);
    const Weights weights = GetCurrentWeight();
    for (size_t i = 0; i < count; ++i) Spawn(weights, freeSpawnPositions[i]);
}

void PropsController::DespawnAllProps() {
    // A reference whose object is already gone yields null, which DestroyWaterFloating ignores.
    for (auto it = spawnedObjects.rbegin(); it != spawnedObjects.rend(); ++it)
        DestroyWaterFloating(it->get());
}

void PropsController::DestroyWaterFloating(WaterFloating* floating) {
    if (!floating) return;
    const auto* view = floating->GetComponent<engine::NetworkView>();
    // Only an object with a positive view id is removed through the room service; one without is
    // destroyed on this peer alone.
    if (OnNetworkMaster() && view && view->viewId() > 0)
        engine::RoomService::Get().Destroy(floating->gameObject());
    else
        engine::Destroy(floating->gameObject());
}

WaterFloating* PropsController::Spawn(const Weights& weights, const engine::Vector3& position) {
    if (LobbyController::IsPvPRoom() || weights.empty()) return nullptr;
    const WeightedRandomizer<WaterPickableType> chooser(weights);
    // With a sum of zero there is nothing to draw, so the chooser is not asked.
    if (chooser.totalSum <= 0) return nullptr;
    const auto found = debrisTemplates.find(chooser.TakeOne());
    if (found == debrisTemplates.end()) return nullptr;
    engine::SceneObject* object =
        OnNetworkMaster()
            ? engine::RoomService::Get().Instantiate(found->second, position, engine::kIdentityRotation)
            : engine::App::Current().templates().Instantiate(found->second, position,
                                                             engine::kIdentityRotation, &transform());
    auto* floating = object ? object->GetComponent<WaterFloating>() : nullptr;
    if (!floating) {
        engine::LogError("The debris template '" + found->second + "' gives no floating object", this);
        return nullptr;
    }
    floating->NeedRespawnAfterPickup = true;
    spawnedObjects.emplace_back(*floating);
    return floating;
}

void PropsController::Respawn(WaterFloating& floating) {
    // The prop leaves the list before it is destroyed, and dead references are swept out with it
    // so that they do not pile up.
    std::erase_if(spawnedObjects,
                  [&](const engine::Ref<WaterFloating>& o) { return !o || o.get() == &floating; });
    DestroyWaterFloating(&floating);
    // The weights are fixed when the prop goes, not when its replacement appears, so a level
    // gained while the command waits does not affect it.
    spawnCommands.push_back({GetCurrentWeight()});
}

void PropsController::Update() {
    if (OnGuest() || spawnCommands.empty()) return;
    const WeatherManager* weather = WeatherManager::Instance();
    if (!weather || weather->Pause()) return;
    // The delay runs only while commands wait and the weather is not paused. It restarts at its
    // full length, so with a delay of 2 three queued commands come at least 2 seconds apart.
    delaySpawn -= engine::CurrentTime().deltaTime();
    if (delaySpawn > 0.0f) return;
    delaySpawn = delayBeforeWaveSpawn;
    ExecuteNextSpawn();
}

void PropsController::ExecuteNextSpawn() {
    // The command is moved out first, because pop_front destroys the element.
    const SpawnCommand command = std::move(spawnCommands.front());
    spawnCommands.pop_front();
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    // Without a raft the prop appears at the controller's own position.
    Spawn(command.weightsSpawn, raft ? raft->GetRandomPosSpawn(false, false) : transform().position());
}

void PropsController::AddRemoteSpawnedObject(WaterFloating& floating) {
    // A prop reported twice is held once.
    if (std::find(RemoteSpawnedObjects.begin(), RemoteSpawnedObjects.end(),
                  engine::Ref<WaterFloating>(floating)) == RemoteSpawnedObjects.end())
        RemoteSpawnedObjects.emplace_back(floating);
}

void PropsController::RemoveRemoteSpawnedObject(WaterFloating& floating) {
    std::erase_if(RemoteSpawnedObjects,
                  [&](const engine::Ref<WaterFloating>& o) { return !o || o.get() == &floating; });
}

void PropsController::RegisterSpawnProp(WaterFloating& floating) {
    // No duplicate test is made here, so a prop should be registered once; those made by Spawn are
    // already listed.
    spawnedObjects.emplace_back(floating);
}
