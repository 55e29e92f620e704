#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class App;
class Object;
class SceneObject;
}  // namespace engine

class Player;

namespace content {

// The player's tuning assets by name: "PlayerStats", "PlayerLevels", "FoodBalance",
// "PoisonBuffConfig", "PoisonBuffConfigPvP", "GenItemInfo" and "UIColors", read from data/player/.
void RegisterPlayerAssets(engine::App& app);
// A cargo table read from a list of {itemType, minCount, maxCount}; unknown items are logged and
// skipped.
std::unique_ptr<engine::Object> MakeGenItemInfo(const std::filesystem::path& file);

// The statistics, eating, damage and poison parts of a player object, with the shared assets.
void AddPlayerVitals(engine::SceneObject& root, Player& player);

}  // namespace content
