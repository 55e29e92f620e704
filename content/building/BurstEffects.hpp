#pragma once

#include <vector>

#include "engine/pool/ObjectPool.hpp"

namespace engine {
class App;
}
class ParticleManager;

namespace content {

// The pooled bursts of built, repainted and destroyed pieces: one short particle burst per kind,
// shaped to the piece by its effect view and handed back to the pool after two seconds.
void RegisterBurstEffects(engine::App& app);
std::vector<engine::PoolItem> BurstPoolItems();
// Points the effects service at the burst templates.
void SetUpBurstEffects(ParticleManager& particles);

}  // namespace content
