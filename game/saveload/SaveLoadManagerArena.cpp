// PvP arenas as worlds: loading one from the catalogue and storing the edited one back.
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/pvp/arena/PvPArenas.hpp"
#include "game/pvp/arena/PvPSpawnObjectMenu.hpp"
#include "game/saveload/PvPSavingData.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

void SaveLoadManager::LoadArena(int32_t index, PvPMode mode, bool matchIsRunning) {
    PvPArenas* arenas = PvPArenas::Instance();
    const std::optional<PvPSavingData> arena = arenas ? arenas->LoadArena(index, mode) : std::nullopt;
    if (!arena) {
        engine::LogWarning("LoadArena: no arena to build", this);
        return;
    }
    OnResponseWorldSaveData(engine::SerializeRecord(*arena));
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->PvPSpawnObjectMenu)
        ui->PvPSpawnObjectMenu->Load(*arena, matchIsRunning);
}

void SaveLoadManager::SaveArena(int32_t index, PvPMode mode) {
    PvPSavingData arena;
    std::string error;
    if (!engine::DeserializeRecord(engine::SerializeRecord(SavingData), arena, &error)) {
        engine::LogError("SaveArena: the loaded world does not read back: " + error, this);
        return;
    }
    arena.SavePvPData();
    if (PvPArenas* arenas = PvPArenas::Instance()) arenas->SaveArena(index, mode, arena);
}
