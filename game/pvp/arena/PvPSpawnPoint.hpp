#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"

// Where a player of the team (1 or 2; 0 for none) comes into the arena. While an arena is edited a
// marker shows it.
class PvPSpawnPoint : public engine::Behaviour {
public:
    int32_t TeamId = 0;
    std::string PlaceholderSpawnPointTemplate;

    void Init(int32_t teamId, bool matchRunning);
};
