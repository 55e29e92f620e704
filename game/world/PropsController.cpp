#include "game/world/PropsController.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"

void PropsController::Init() {
    if (Player::Instance()) started = true;
}

void PropsController::LoadGameConfig(const GameConfig& newOptions, bool newGame) {
    options = newOptions;
    if (newGame) Init();
}

void PropsController::AddRemoteSpawnedObject(WaterFloating& floating) {
    if (std::find(RemoteSpawnedObjects.begin(), RemoteSpawnedObjects.end(),
                  engine::Ref<WaterFloating>(floating)) == RemoteSpawnedObjects.end())
        RemoteSpawnedObjects.emplace_back(floating);
}

void PropsController::RemoveRemoteSpawnedObject(WaterFloating& floating) {
    std::erase_if(RemoteSpawnedObjects,
                  [&](const engine::Ref<WaterFloating>& o) { return !o || o.get() == &floating; });
}

void PropsController::OnAnchorsChanged(int loweredAnchors) {
    for (const engine::Ref<WaterFloating>& floating : RemoteSpawnedObjects) {
        if (!floating) continue;
        if (loweredAnchors > 0)
            floating->AnchorDown();
        else
            floating->AnchorUp();
    }
}

void PropsController::Respawn(WaterFloating& floating) {
    std::erase_if(spawnedObjects,
                  [&](const engine::Ref<WaterFloating>& o) { return !o || o.get() == &floating; });
    if (LobbyController::InRoom() && LobbyController::IsMasterClient())
        engine::RoomService::Get().Destroy(floating.gameObject());
    else
        engine::Destroy(floating.gameObject());
    queuedSpawns.push_back(RollKind());
}

WaterPickableType PropsController::RollKind() const {
    const Player* player = Player::Instance();
    const int32_t level = player && player->Stats ? player->Stats->GetPlayerLevel() : 1;
    const std::vector<PickableTypeSpawn> weights = PropsSpawnRate::WeightsFor(level, spawnRates);
    const int32_t total = std::accumulate(
        weights.begin(), weights.end(), 0,
        [](int32_t sum, const PickableTypeSpawn& w) { return sum + std::max(0, w.spawnRate); });
    if (total <= 0) return WaterPickableType::None;
    int32_t draw = engine::SharedRandom().Range(0, total);
    for (const PickableTypeSpawn& weight : weights) {
        draw -= std::max(0, weight.spawnRate);
        if (draw < 0) return weight.pickableType;
    }
    return WaterPickableType::None;
}

void PropsController::Update() {
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) return;
    while (!queuedSpawns.empty()) SpawnQueued();
}

WaterFloating* PropsController::SpawnQueued() {
    if (queuedSpawns.empty()) return nullptr;
    const WaterPickableType kind = queuedSpawns.front();
    queuedSpawns.erase(queuedSpawns.begin());
    const auto found = debrisTemplates.find(kind);
    if (found == debrisTemplates.end()) return nullptr;
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    const engine::Vector3 place = raft ? raft->GetRandomPosSpawn(false, false) : transform().position();
    const engine::Quaternion rotation = engine::Euler(0.0f, 25.0f, 0.0f);
    engine::SceneObject* object =
        LobbyController::InRoom()
            ? engine::RoomService::Get().Instantiate(found->second, place, rotation, 0, {})
            : engine::App::Current().templates().Instantiate(found->second, place, rotation, &transform());
    auto* floating = object ? object->GetComponent<WaterFloating>() : nullptr;
    if (!floating) {
        engine::LogError("The debris template '" + found->second + "' gives no floating object", this);
        return nullptr;
    }
    floating->NeedRespawnAfterPickup = true;
    spawnedObjects.emplace_back(*floating);
    return floating;
}
