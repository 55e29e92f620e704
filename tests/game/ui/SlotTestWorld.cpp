/*
 * Builds the scene the slot tests run in: a set of item definitions, a database made from them,
 * and a local player assembled from its components. Definitions gather in one shared list, and the
 * database takes that list when it is built, so a definition added later needs another
 * MakeDatabase call.
 */
#include "tests/game/ui/SlotTestWorld.hpp"

#include "engine/core/Templates.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/CharacterStats.hpp"

namespace ui_test {

using Torvane::Database::DatabaseItem;
using Torvane::UI::Database::BaseItem;

SlotTestWorld::SlotTestWorld() {
    using enum Torvane::ItemType;
    // Stone gets the smaller limit of 10, the number FillInventory writes into every cell.
    for (ItemType type : {Planks, Rope, Scrap, Stone}) Define(type, type == Stone ? 10 : 20);
    for (ItemType tool : DatabaseItem::TOOLS_ID) Define(tool, 1);
    app().templates().Register("TestSlotPlayer", [](engine::SceneObject& root) {
        root.AddComponent<Player>();
        root.AddComponent<ActiveItem>();
        root.AddComponent<PlayerDraftController>();
        root.AddComponent<CharacterStats>();
        root.AddComponent<PlayerInventory>();
        root.AddComponent<Interactions>();
    });
    player = app().templates().Instantiate("TestSlotPlayer")->GetComponent<Player>();
    Player::SetInstance(player);
    MakeDatabase();
}

std::shared_ptr<const BaseItem> SlotTestWorld::Define(ItemType itemType, int32_t maxStack) {
    auto item = std::make_shared<BaseItem>();
    item->itemType = itemType;
    item->localizedKey = "Items/" + engine::EnumName(itemType);
    item->maxStack = maxStack;
    definitions.push_back(item);
    return item;
}

DatabaseItem& SlotTestWorld::MakeDatabase() {
    // The earlier database is destroyed at once, so two never exist side by side. References and
    // pointers to it are invalid after this call.
    if (database) engine::DestroyImmediate(database->gameObject());
    app().templates().Register("TestSlotDatabase", [this](engine::SceneObject& root) {
        root.AddComponent<DatabaseItem>().items = definitions;
    });
    database = app().templates().Instantiate("TestSlotDatabase")->GetComponent<DatabaseItem>();
    return *database;
}

void SlotTestWorld::FillInventory() {
    // Writes straight into the cells, without any stacking rules, and skips empty cell references.
    // With 10 of 10 in each, no cell is free and no stone can be added.
    for (const auto& cell : inventory().AllInventoryCells())
        if (cell) Put(*cell, ItemType::Stone, 10, 10);
}

}  // namespace ui_test
