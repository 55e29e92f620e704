#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine
class HookableTrigger;
class WaterFloating;

// The model shown for one item of a PvP weapon.
struct ItemView {
    Torvane::ItemType ItemType = Torvane::ItemType::None;
    engine::Ref<engine::SceneObject> Model;
};

// A weapon of the PvP arena: it falls, floats in the sea, and is gone for everyone after the first
// take that gets anything.
class PvPItemPickable : public BasePickable {
public:
    std::vector<ItemView> ItemViews;
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<WaterFloating> waterFloating;
    engine::Ref<HookableTrigger> hookableTrigger;
    bool isWaterActive = false;

    // A bow or crossbow comes with a full stack of its ammunition first.
    void Init(const SlotModel_t& record);
    // Shows the model of the last cell's item.
    void UpdateViews();

    void OnPickUp(Player& player) override;
    void OnUpdateSlotModel() override { UpdateViews(); }

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
