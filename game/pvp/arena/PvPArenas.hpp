#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/pvp/arena/PvPBuildingsPool.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/saveload/PvPSavingData.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// One arena of the catalogue.
struct PvPArenaData {
    std::string name;
    ::PvPSavingData PvPSavingData;
};

// The arena catalogue that ships with the game: one list per mode, in catalogue order.
class PvPArenas : public Kestrix::Utils::SimpleSingleton<PvPArenas> {
public:
    std::vector<PvPArenaData> DM;
    std::vector<PvPArenaData> TDM;
    std::vector<PvPArenaData> CTF;
    std::vector<PvPArenaData> FreeMode;
    // The pieces arenas are built of.
    PvPBuildingsPool BuildingsPool;

    // The arena's record; none, with a warning, for an index outside the mode's list.
    std::optional<PvPSavingData> LoadArena(int32_t index, PvPMode mode);
    // The mode's list; null, with a warning, for a value outside the four modes.
    std::vector<PvPArenaData>* GetArenasByMode(PvPMode mode);
    // Replaces the arena's record; an index outside the list changes nothing.
    void SaveArena(int32_t index, PvPMode mode, const PvPSavingData& document);

private:
    PvPArenaData* ArenaAt(int32_t index, PvPMode mode);
};
