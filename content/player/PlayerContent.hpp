#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine

class Player;

namespace content {

// The player's tuning assets by name: "PlayerStats", "PlayerLevels", "FoodBalance",
// "PoisonBuffConfig", "PoisonBuffConfigPvP", "GenItemInfo" and "UIColors", read from data/player/.
void RegisterPlayerAssets(engine::App& app);

// The statistics, eating, damage and poison parts of a player object, with the shared assets.
void AddPlayerVitals(engine::SceneObject& root, Player& player);

}  // namespace content
