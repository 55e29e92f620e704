/*
 * Looks up arena records by mode and index in the in-memory lists and replaces them there. Loading
 * and saving both go through ArenaAt, which does the range check, so neither touches a list
 * directly.
 */
#include "game/pvp/arena/PvPArenas.hpp"

#include "engine/core/Log.hpp"

namespace {

std::string Place(int32_t index, PvPMode mode) {
    return std::to_string(index) + " " + std::string(engine::EnumName(mode));
}

}  // namespace

std::vector<PvPArenaData>* PvPArenas::GetArenasByMode(PvPMode mode) {
    switch (mode) {
        case PvPMode::DM:
            return &DM;
        case PvPMode::TDM:
            return &TDM;
        case PvPMode::CTF:
            return &CTF;
        case PvPMode::FreeMode:
            return &FreeMode;
    }
    // Reached only by a value that matches no case, such as a number cast to the enum.
    engine::LogWarning("GetArenasByMode: not found arenas for mode " +
                       std::to_string(static_cast<int32_t>(mode)));
    return nullptr;
}

// In a list of 4, indexes 0 to 3 are valid. The pointer leads into the vector, so it must not be
// kept across a change of the list's size.
PvPArenaData* PvPArenas::ArenaAt(int32_t index, PvPMode mode) {
    std::vector<PvPArenaData>* arenas = GetArenasByMode(mode);
    if (!arenas || index < 0 || index >= static_cast<int32_t>(arenas->size())) return nullptr;
    return &(*arenas)[static_cast<size_t>(index)];
}

std::optional<PvPSavingData> PvPArenas::LoadArena(int32_t index, PvPMode mode) {
    // The caller gets a copy in the optional and can change it without altering the catalogue.
    if (const PvPArenaData* arena = ArenaAt(index, mode)) return arena->PvPSavingData;
    engine::LogWarning("LoadArena: not loaded arena " + Place(index, mode));
    return std::nullopt;
}

void PvPArenas::SaveArena(int32_t index, PvPMode mode, const PvPSavingData& document) {
    engine::LogWarning("SaveArena:" + Place(index, mode));
    PvPArenaData* arena = ArenaAt(index, mode);
    if (!arena) {
        engine::LogWarning("SaveArena: not saved arena " + Place(index, mode));
        return;
    }
    // Only the record is replaced; the arena's name and place in the list stay.
    arena->PvPSavingData = document;
}
