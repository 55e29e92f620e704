#pragma once

#include "game/saveload/SaveLoadManager.hpp"

namespace watermaker_save {

// The save takes the water makers' current states.
inline void UpdateWatermakers() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateWatermakers();
}

}  // namespace watermaker_save
