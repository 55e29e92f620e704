#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "game/items/BaseItem.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"

namespace engine {
class App;
}

namespace content {

inline constexpr const char* kDatabaseItemTemplate = "DatabaseItem";

// The item definitions and recipes of content/data/items, with their references resolved.
struct ItemAssets {
    std::vector<std::shared_ptr<const Torvane::UI::Database::BaseItem>> items;
    std::vector<std::shared_ptr<const Torvane::UI::Database::CraftReceipt>> craftReceipts;
    std::vector<std::shared_ptr<const Torvane::Database::BuildingReceipt>> buildingReceipts;
};

// Reads items.json, craft_receipts.json and building_receipts.json of the folder. Entries naming
// unknown items or building types are logged and left out; maxStack is kept within 1..255, and 1
// for tools. Every item gets a placeholder icon named "Icons/<item>".
ItemAssets LoadItemAssets(const std::filesystem::path& folder);

// Loads the item data and its English texts into the app and registers the "DatabaseItem" template,
// the scene object that holds them.
void RegisterItems(engine::App& app);

}  // namespace content
