#pragma once

#include <vector>

#include "game/items/PropsSpawnRate.hpp"

namespace engine {
class App;
}  // namespace engine
class PropsController;

namespace content {

// The debris weight tables by player level of content/data/items/props_spawn_rates.json; bad
// entries are logged and left out.
std::vector<PropsSpawnRate> LoadPropsSpawnRates(engine::App& app);
// The spawner's authored data: level tables, grid spacing, wave delay and tutorial weights
// (content/data/items/props_spawner.json), and a template for every debris kind. A missing or
// damaged file is logged and keeps the spawner's defaults.
void ConfigurePropsSpawner(engine::App& app, PropsController& props);

}  // namespace content
