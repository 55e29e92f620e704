#pragma once

#include <cstdint>
#include <set>

#include "engine/core/Enum.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

#define PVP_MODE_TYPES(X) X(DM, 0) X(TDM, 1) X(CTF, 2) X(FreeMode, 3)
DRIFTWOOD_ENUM(PvPModeType, int32_t, PVP_MODE_TYPES)
#undef PVP_MODE_TYPES

// The running PvP match; it exists only in a match. The match itself comes with PvP.
class PvPGameMode : public Kestrix::Utils::SimpleSingleton<PvPGameMode> {
public:
    PvPModeType PvPMode = PvPModeType::DM;

    // Marks a room member ready (or not) for the match.
    void SetPlayerReadyState(int32_t actorNumber, bool ready) {
        if (ready)
            readyActors.insert(actorNumber);
        else
            readyActors.erase(actorNumber);
    }
    std::set<int32_t> readyActors;
};
