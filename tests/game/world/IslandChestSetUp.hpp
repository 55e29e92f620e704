#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/ui/WindowLayout.hpp"
#include "content/world/IslandCatalogue.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/world/IslandData.hpp"
#include "tests/game/world/IslandsRoom.hpp"

namespace islands_test {

// The peer's treasure window and currency store, and the island of the type set up as the trip
// would: its template made and every chest initialised.
inline IslandData& ArriveWithChests(Peer& peer, IslandRouteListData::IslandType type) {
    engine::App& app = peer.app();
    if (!MoneyManager::Instance()) engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    BaseUIManager& ui = peer.ui();
    if (!ui.TreasureChestInventoryWindow)
        ui.TreasureChestInventoryWindow =
            engine::Ref<TreasureChestInventoryWindow>(content::AddWindowObject<TreasureChestInventoryWindow>(
                engine::ui::RectOf(engine::ui::CreateUiObject("ChestCanvas")),
                "TreasureChestInventoryWindow"));
    if (!app.templates().Has(content::IslandTemplateName(type))) content::RegisterIslands(app);
    engine::SceneObject* root = app.templates().Instantiate(content::IslandTemplateName(type));
    EXPECT_NE(root, nullptr);
    IslandData& island = *root->GetComponent<IslandData>();
    for (const auto& chest : island.islandChests) chest->Init();
    InteractionObject::UpdateIds();
    return island;
}

// The island's first chest of the kind.
template <class Kind>
Kind* ChestOf(IslandData& island) {
    for (const auto& chest : island.islandChests)
        if (auto* kind = dynamic_cast<Kind*>(chest.get())) return kind;
    return nullptr;
}

// The items in the chest's cells, in cell order, empty cells left out.
inline std::vector<Torvane::ItemType> Loot(const IslandChestInteractionObject& chest) {
    std::vector<Torvane::ItemType> items;
    for (const auto& cell : chest.Chest->slots)
        if (const auto model = cell->GetSlotModelAt(0); model && model->propID != 0)
            items.push_back(static_cast<Torvane::ItemType>(model->propID));
    return items;
}

}  // namespace islands_test
