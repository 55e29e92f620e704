#pragma once

#include "engine/core/Object.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/ItemType.hpp"
#include "game/world/rewards/Rewards.hpp"

namespace engine {
class SceneObject;
}

// An island resource: one unit of its item, taken only with the right item in hand, and left in
// place unless it is destroyed after its pickup.
class IslandResourcePickable : public BasePickable {
public:
    Torvane::ItemType playerEquipmentItem = Torvane::ItemType::None;  // None: any
    Torvane::ItemType resourceItemType = Torvane::ItemType::None;
    bool initOnCreate = false;
    bool destroyAfterPickup = false;
    engine::Ref<engine::SceneObject> destroyObject;  // destroyed instead of its own object

    // Layer and tag "Pickable"; the object's contents, made when missing.
    void SetPickable();
    virtual Torvane::Island::ItemReward GenerateLoot();

    bool CanPickup() const override;
    void OnPickUp(Player& player) override;
    void CallDestroy() override;
    void OnUpdateSlotModel() override;

protected:
    void Awake() override;
};
