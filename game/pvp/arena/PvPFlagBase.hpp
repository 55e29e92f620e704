#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class SceneObject;
}

// A team's capture-the-flag base: offline or on the room's master it spawns the team's flag and
// spawns it again `Cooldown` seconds after it is gone. While an arena is edited a flag marker
// stands on it.
class PvPFlagBase : public engine::Behaviour {
public:
    std::string FlagTemplate;
    int32_t TeamId = 0;
    float Cooldown = 0.0f;
    float cooldownElapsed = 0.0f;
    engine::Ref<engine::SceneObject> spawnedObject;

    void Init(int32_t teamId, float cooldown, bool matchRunning);
    void Spawn();

protected:
    void Update() override;
};
