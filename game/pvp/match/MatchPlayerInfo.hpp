#pragma once

#include <cstdint>
#include <string>

#include "game/pvp/match/PvPMode.hpp"

namespace engine {
class ViewStream;
}

// One player's record of a match; the fields in stream order.
struct MatchPlayerInfo {
    int32_t TeamId = 0;
    int32_t Kills = 0;
    int32_t Deaths = 0;
    float DamageDone = 0.0f;   // in fractions of a full health bar
    float DamageTaken = 0.0f;  // the same unit
    int32_t CapturedFlags = 0;
    int32_t ReturnedFlags = 0;
    int32_t Assistance = 0;
    float LastKillTime = 0.0f;  // engine seconds of the last kill on the client that counted it

    void OnSerialize(engine::ViewStream& stream) const;
    // False, leaving the record part read, when the stream runs out or holds another type.
    bool OnDeserialize(engine::ViewStream& stream);
    float GetMVPScore(PvPMode mode) const;
    // "team kills/deaths done/taken captured/returned assists", for logs.
    std::string ToString() const;
};
