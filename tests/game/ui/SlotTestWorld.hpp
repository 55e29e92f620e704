#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {

// An interface with an item database of a few definitions (planks stack to 20, tools to 1), a save
// manager and a local player made of its inventory, hand, blueprints and statistics.
class SlotTestWorld : public UiTestWorld {
protected:
    SlotTestWorld();

    using ItemType = Torvane::ItemType;
    using SlotModel = Torvane::UI::Slots::SlotModel;

    // Adds a definition; call MakeDatabase again to take it in.
    std::shared_ptr<const Torvane::UI::Database::BaseItem> Define(ItemType itemType, int32_t maxStack);
    Torvane::Database::DatabaseItem& MakeDatabase();
    // A view of type V on its own object under the canvas, bound to a new one-cell model.
    template <class V = Torvane::UI::Slots::BaseSlotUI>
    V& MakeView(const std::string& name, const char* tag = "Slot") {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetTag(tag);
        auto& cell = object.AddComponent<SlotModel>();
        cell.Init(1);
        auto& view = object.AddComponent<V>();
        view.slotModel = engine::Ref<SlotModel>(cell);
        return view;
    }
    static void Put(SlotModel& cell, ItemType itemType, int32_t quantity, int32_t maxStack,
                    int32_t cond = 0) {
        cell.SetSlotModelAt(0, static_cast<int32_t>(itemType), cond, maxStack, quantity, {});
    }
    static Torvane::UI::Slots::SlotModel_t Cell(const SlotModel& cell) {
        return cell.GetSlotModelAt(0).value();
    }
    PlayerInventory& inventory() { return *player->Inventory; }
    int32_t Count(ItemType item) { return inventory().GetCountAtInventory(item); }
    // Every cell of the inventory and hotbar holds a full stack of stone.
    void FillInventory();

    std::vector<std::shared_ptr<const Torvane::UI::Database::BaseItem>> definitions;
    Torvane::Database::DatabaseItem* database = nullptr;
    SaveLoadManager& save = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    Player* player = nullptr;
};

}  // namespace ui_test
