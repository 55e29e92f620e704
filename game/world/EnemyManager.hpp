#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/BaseEnemy.hpp"
#include "game/world/Shark.hpp"

namespace Torvane::Building {
class SharkAttackPoint;
}

// The raft scene's creatures by kind; brings a shark back some minutes after the last one died.
class EnemyManager : public Kestrix::Utils::SimpleSingleton<EnemyManager> {
public:
    using EnemyType = enemy_detail::EnemyType;

    std::vector<engine::Ref<BaseEnemy>> preloadedEnemies;
    engine::Ref<engine::Transform> spawnSharkPoint;
    float totalTimeDead = 420.0f;
    float timerSpawnShark = 0.0f;
    std::string sharkNetTemplate;  // made by the room's master in a room
    std::string sharkTemplate;     // made offline

    // Appends the creature to its kind's list unless it is there already.
    void RegisterEnemy(BaseEnemy& enemy);
    void UnregisterEnemy(BaseEnemy& enemy);
    int32_t GetCountEnemyType(EnemyType type) const;
    // Whether a registered creature of the kind has its object switched on.
    static bool IsActiveAnyEnemyType(EnemyType type);
    // Every registered shark in registration order; nothing without a registry.
    static void ForEachSharkDo(const std::function<void(Shark&)>& action);
    // The first registered shark.
    Shark* GetRandomShark() const;
    // The first shark attacking the raft that some player sees within 10 units.
    Shark* GetSharkForHitLightning() const;
    void EnableAllSharks();
    // A floor is going away: every shark biting one of its points loses it.
    static void Notify_DestroyFloor(std::span<const engine::Ref<Torvane::Building::SharkAttackPoint>> points);
    // Makes a new shark when none is registered: the master in a room, or the offline game.
    void ResurrectShark();
    void ResetTimerSpawnShark() { timerSpawnShark = 0.0f; }

protected:
    void Initialize() override;
    void Update() override;

private:
    std::vector<Shark*> Sharks() const;

    std::map<EnemyType, std::vector<engine::Ref<BaseEnemy>>> enemies;
};
