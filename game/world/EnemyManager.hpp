#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Object.hpp"

#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/Shark.hpp"

namespace Torvane::Building {
class SharkAttackPoint;
}

// The sharks of the raft scene.
class EnemyManager : public Kestrix::Utils::SimpleSingleton<EnemyManager> {
public:
    enum class EnemyType : int32_t { None = 0, Shark = 1, Caban = 2, Deer = 3, DeerChristmas = 4 };

    // Whether a creature of the kind is active; only sharks are known so far.
    static bool IsActiveAnyEnemyType(EnemyType type);
    // A floor is going away: every shark biting one of its points loses it.
    static void Notify_DestroyFloor(std::span<const engine::Ref<Torvane::Building::SharkAttackPoint>> points);
    // Every shark of the loaded scenes, in creation order.
    static void ForEachSharkDo(const std::function<void(Shark&)>& action);
    // The shark lightning may strike: one attacking the raft that a player sees within 10 units.
    // The sharks come with the ocean world; until then there is none.
    Shark* GetSharkForHitLightning() const { return nullptr; }
    // The sharks come with the ocean world; until then there is none to bring back.
    void ResurrectShark() {}
};
