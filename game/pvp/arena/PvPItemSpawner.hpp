#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Bounds.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class SceneObject;
}

// Puts an item on the arena again and again: on the room's master a pickable taken by a player
// comes back `Cooldown` seconds after it was found gone, and one that drifted off the raft is
// replaced. While an arena is edited it shows its item as a marker.
class PvPItemSpawner : public engine::Behaviour {
public:
    // How far beyond the raft's upstream radius a floating pickable may drift.
    static constexpr float kDriftLimit = 10.0f;

    // Every enabled spawner.
    static std::vector<engine::Ref<PvPItemSpawner>>& Cache();

    std::string PickableTemplate;
    Torvane::ItemType ItemType = Torvane::ItemType::None;
    int32_t Quantity = 1;
    float Cooldown = 0.0f;
    float cooldownElapsed = 0.0f;
    engine::Ref<engine::SceneObject> spawnedObject;
    engine::Bounds dovoBounds;
    float dovoSize = 0.0f;

    void Init(Torvane::ItemType item, int32_t quantity, float cooldown, bool matchRunning);
    void Spawn();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::SceneObject* MakePickable();
};
