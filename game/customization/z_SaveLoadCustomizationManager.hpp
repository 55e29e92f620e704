#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The player's saved looks; its members come with character customization.
struct CustomizationSaveData {};
DRIFTWOOD_FIELDS(CustomizationSaveData)

// The customization store.
class z_SaveLoadCustomizationManager
    : public Torvane::z_SavableSingleton<z_SaveLoadCustomizationManager, CustomizationSaveData> {};
