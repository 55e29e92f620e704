#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/SlotModel_t.hpp"

namespace engine {
class Rigidbody;
class Sprite;
}  // namespace engine
class HookableTrigger;
class WaterFloating;

// An item cell a player dropped: it falls, floats once it touches water and can then be hooked.
class DropItemPickable : public BasePickable {
public:
    std::shared_ptr<engine::Sprite> icon;  // the first cell's item icon
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<WaterFloating> waterFloating;
    engine::Ref<HookableTrigger> hookableTrigger;
    bool isWaterActive = false;

    // Takes one cell with the given item, quantity, condition, stack size and data text, shows the
    // item's icon and sends the contents to the other peers.
    void OnDropped(const Torvane::UI::Slots::SlotModel_t& cell);
    void UpdateItemLogo();

    void OnPickUp(Player& player) override;
    void OnUpdateSlotModel() override { UpdateItemLogo(); }
    bool RemovedByFloatingRespawn() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
