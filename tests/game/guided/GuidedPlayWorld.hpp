#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/guided/z_HalloweenManager.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace guided_test {

// A raft interface in play with the seasonal stores, cheat mode, toasts, the money store and a
// local player made of its inventory, blueprints and statistics; the item database defines
// planks (stacks of 20), stone (10) and the island-scanner items the seasonal and cheat tools give.
class GuidedPlayWorld : public ui_test::UiTestWorld {
protected:
    using ItemType = Torvane::ItemType;

    GuidedPlayWorld();

    Torvane::UI::PlayerInventory& inventory() { return *player->Inventory; }
    int32_t Count(ItemType item) { return inventory().GetCountAtInventory(item); }
    // Every cell but `free` holds a full stack of stone.
    void FillInventory(int free = 0);
    // The data texts of the inventory's cells of `item`, one per unit.
    std::vector<std::string> DataOf(ItemType item);
    std::string LastToast() const { return toasts.lastMessage(); }
    // The warnings and errors logged so far, one a line.
    std::string Problems();

    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    SaveLoadManager& save = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    Torvane::EntitiesManager& entities =
        engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    ChristmasManager& christmas = engine::SceneObject::Create("Christmas").AddComponent<ChristmasManager>();
    Torvane::z_HalloweenManager& halloween =
        engine::SceneObject::Create("Halloween").AddComponent<Torvane::z_HalloweenManager>();
    Torvane::UI::Utils::z_CheatMode& cheats =
        engine::SceneObject::Create("CheatMode").AddComponent<Torvane::UI::Utils::z_CheatMode>();
    Player* player = nullptr;

private:
    std::vector<std::shared_ptr<const Torvane::UI::Database::BaseItem>> definitions_;
};

}  // namespace guided_test
