// PvP arenas as worlds: loading one from the catalogue and storing the edited one back.
#include "game/saveload/SaveLoadManagerArena.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/pvp/arena/PvPArenas.hpp"
#include "game/pvp/arena/PvPSpawnObjectMenuWindow.hpp"
#include "game/saveload/PvPSavingData.hpp"
#include "game/saveload/SaveLoadManager.hpp"

void SaveLoadManagerArena::LoadArena(SaveLoadManager& save, int32_t index, PvPMode mode,
                                     bool matchIsRunning) {
    PvPArenas* arenas = PvPArenas::Instance();
    // A missing catalogue and an arena it cannot supply both end as an empty optional, so one
    // check covers both.
    const std::optional<PvPSavingData> arena = arenas ? arenas->LoadArena(index, mode) : std::nullopt;
    if (!arena) {
        engine::LogWarning("LoadArena: no arena to build", &save);
        return;
    }
    // The world is built first, because this call tears the live one down; the menu then gets the
    // same arena to place its PvP objects.
    save.OnResponseWorldSaveData(engine::SerializeRecord(*arena));
    if (PvPSpawnObjectMenuWindow* menu = PvPSpawnObjectMenuWindow::Instance())
        menu->Load(*arena, matchIsRunning);
}

void SaveLoadManagerArena::SaveArena(SaveLoadManager& save, int32_t index, PvPMode mode) {
    PvPSavingData arena;
    std::string error;
    // The trip through JSON copies the world into the larger arena type. Its text has no PvP
    // lists, so they stay empty until SavePvPData fills them, and the options set there change
    // only this copy, not the world in play.
    if (!engine::DeserializeRecord(engine::SerializeRecord(save.SavingData), arena, &error)) {
        engine::LogError("SaveArena: the loaded world does not read back: " + error, &save);
        return;
    }
    arena.SavePvPData();
    if (PvPArenas* arenas = PvPArenas::Instance()) arenas->SaveArena(index, mode, arena);
}
