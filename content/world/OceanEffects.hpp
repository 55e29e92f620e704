#pragma once

#include <vector>

#include "engine/pool/ObjectPool.hpp"

namespace engine {
class App;
}
class ParticleManager;

namespace content {

// The one-shot effects of the ocean: the lightning bolt, blood, the water splash, the distant
// thunder flash and the flying interface icon.
void RegisterOceanEffects(engine::App& app);
std::vector<engine::PoolItem> OceanEffectPoolItems();
// Points the effects service at the bolt, blood and splash templates.
void SetUpOceanEffects(ParticleManager& particles);

inline constexpr const char* kThunderFlashTemplate = "Effects/ThunderFlash";
// The icons that fly to the pearl and the shell-pearl counters.
inline constexpr const char* kFlyIconTemplate = "UI/FlyIcon";
inline constexpr const char* kShellPearlFlyIconTemplate = "UI/FlyIcon/ShellPearl";

}  // namespace content
