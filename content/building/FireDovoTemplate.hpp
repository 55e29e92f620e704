#pragma once

#include <vector>

#include "engine/pool/ObjectPool.hpp"

namespace engine {
class App;
}
class ParticleManager;

namespace content {

inline constexpr const char* kFireDovoTemplate = "Effects/FireDovo";

// The raft fire: a network view streaming its stage, a trigger that reports the players standing in
// it and three flame sizes; pooled offline, created over the network by a room's master.
void RegisterFireDovo(engine::App& app);
std::vector<engine::PoolItem> FireDovoPoolItems();
// Points the effects service at the fire template.
void SetUpFireDovo(ParticleManager& particles);

}  // namespace content
