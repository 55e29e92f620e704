#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/player/stats/AddExpType.hpp"

// Experience granted by one action.
struct ExpForAction {
    ::AddExpType AddExpType = ::AddExpType::None;
    int32_t countExp = 0;
};
DRIFTWOOD_FIELDS(ExpForAction, AddExpType, countExp)

// The experience table and the experience per action, shared by every player object.
class PlayerLevels : public engine::Object {
public:
    static constexpr const char* RemoteKey = "Player_Levels";

    PlayerLevels() : engine::Object("PlayerLevels") {}

    float MULT_EXP_MP = 1.8f;            // factor on every gain in a room of two or more
    std::vector<int32_t> levelsExpNeed;  // by level
    std::vector<ExpForAction> expForAction;
    std::string _defaultServerData;  // `levelsExpNeed` as a JSON array

    // The need at the level; 1 beyond the table.
    int32_t GetExpToLevel(int32_t level) const;
    // The first entry's experience for the action; 0 when there is none.
    int32_t GetExpForAction(AddExpType action) const;
    // The remote variable, else the default text; a non-empty text that is not an integer array
    // keeps the table and is logged.
    void SyncWithRemoteServer();
};
