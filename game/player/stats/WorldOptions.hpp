#pragma once

#include "game/saveload/GameConfig.hpp"
#include "game/saveload/SaveLoadManager.hpp"

// The loaded world's options; the survival preset without a save manager.
inline GameConfig LoadedWorldOptions() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    return save ? save->GameConfig : SurvivalGameConfig();
}
