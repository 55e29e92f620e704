#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/SlotModel_t.hpp"

namespace engine {
class Sprite;
}

// An item cell dropped on the ground, to be picked up again.
class DropItemPickable : public BasePickable {
public:
    engine::Ref<Torvane::UI::Slots::SlotModel> slotModel;
    std::shared_ptr<engine::Sprite> icon;

    // Takes one cell with the given item, quantity, condition, stack size and data text, and
    // shows the item's icon.
    void OnDropped(const Torvane::UI::Slots::SlotModel_t& cell);
};
