#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "game/saveload/SavingData.hpp"

// How a world file was read.
#define LOAD_WORLD_SAVE_STATUSES(X) \
    X(None, 0)                      \
    X(LoadingSuccessfull, 1)        \
    X(SaveDoesntExist_CreateNew, 2) \
    X(DamagableSave_CreateNew, 3)
DRIFTWOOD_ENUM(LoadWorldSaveStatus, int32_t, LOAD_WORLD_SAVE_STATUSES)
#undef LOAD_WORLD_SAVE_STATUSES

// A world document as read from its file, with how it was read.
struct LoadWorldSave {
    LoadWorldSaveStatus loadingStatus = LoadWorldSaveStatus::None;
    SavingData savingData;
};
