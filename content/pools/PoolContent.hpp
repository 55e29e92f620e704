#pragma once

#include <vector>

#include "engine/pool/ObjectPool.hpp"

namespace engine {
class App;
}

namespace content {

// The object template of the game's pool object: an ObjectPool listing GamePoolItems().
inline constexpr const char* kObjectPoolTemplate = "ObjectPool";

// The game's pools, one row per pool: its name, the template it copies, its initial copies.
const std::vector<engine::PoolItem>& GamePoolItems();

void RegisterPools(engine::App& app);

}  // namespace content
